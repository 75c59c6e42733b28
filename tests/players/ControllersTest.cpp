/*
 * Runs the opponent and partner controllers against a fake table and a fake look, and checks when
 * they pose, sign and call. A rig builds the fakes, hands them to the controller through begin and
 * keeps plain pointers to them, so a test can change a seat while a step is under way and then
 * read the recorded moments. Time moves only when the tree is advanced. The chances are set to 0
 * or 102 where a test needs a certain outcome, since a draw must be below its chance and does not
 * go past 100.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "players/FakeSeats.h"
#include "players/OpponentController.h"
#include "players/SignesJoueur2.h"

using namespace zibs;
using namespace zibs::testing;

namespace {

// Also the usual tolerance: a wait that ends between two advances is seen at most about one frame
// late.
constexpr double kFrame = 0.05;

// One opponent controller on a fake table, started at once as on entering a screen.
struct OpponentRig {
    engine::SceneTree tree;
    // Plain views of the fakes that begin takes over; they are not to be deleted here.
    FakeTable* table = nullptr;
    FakeLook* look = nullptr;

    explicit OpponentRig(OpponentSeat seat, std::uint64_t seed = 1) {
        // Locked before the controller begins, because its first step may already draw.
        tree.random().lock(seed);
        auto t = std::make_unique<FakeTable>(tree);
        auto l = std::make_unique<FakeLook>(tree);
        table = t.get();
        look = l.get();
        // The profile as a table holds it once applied; the opponent holds four of a kind.
        table->values.LookAtMe = 4;
        // Only the opponent's own seat gets four of a kind, so its partner makes the simple call
        // unless a test changes that.
        table->four[seat.seat] = true;
        controller = &tree.root().add<OpponentController>("Opponent", seat);
        // The first argument is the pair, fixed at 0 here.
        controller->begin(0, std::move(t), std::move(l));
    }
    // Runs until the next call, at most `limit` seconds.
    bool runToCall(double limit = 120) {
        // Counting from the calls already made lets a test ask for one call after another; false
        // means that the limit passed without a new one.
        std::size_t before = table->calls.size();
        for (double t = 0; t < limit && table->calls.size() == before; t += kFrame)
            tree.advance(kFrame);
        return table->calls.size() > before;
    }
    // Needs at least one recorded sign, since back() on an empty vector is undefined.
    double lastSign() const { return look->signs.back().at; }

    OpponentController* controller = nullptr;
};

// Its empty ready keeps the partner from starting when it is added to the tree, so the rig can
// begin it with the fakes.
struct QuietPartner : SignesJoueur2 {
    void ready() override {}
};

struct PartnerRig {
    engine::SceneTree tree;
    FakeTable* table = nullptr;
    FakeLook* look = nullptr;
    SignesJoueur2* partner = nullptr;

    explicit PartnerRig(std::uint64_t seed = 1) {
        tree.random().lock(seed);
        auto t = std::make_unique<FakeTable>(tree);
        auto l = std::make_unique<FakeLook>(tree);
        table = t.get();
        look = l.get();
        // Set explicitly because an empty value means that the profile is not applied yet, a state
        // the last test needs.
        table->values.AfraidPartner = false;
        table->values.VitesseCZAdverse = 2;
        table->four[2] = true;
        // Neither opponent looks toward its partner (pose 2), so nobody catches a sign unless a
        // test turns a head.
        table->heads[1] = table->heads[3] = 0;
        partner = &tree.root().add<QuietPartner>();
        partner->begin(std::move(t), std::move(l));
    }
};

}  // namespace

TEST(OpponentController, CounterCallOfTheHumansPartnerTurnedThisWay) {
    OpponentRig rig(kLeftOpponent);
    rig.table->heads[2] = 0;  // the human's partner looks at seat 1
    rig.table->values.ProbaPartnerReussiCZ = 102;
    // Imitates a table that settles the round at the call, which is what should stop the
    // controller afterwards.
    rig.table->pausesOnCall = true;
    ASSERT_TRUE(rig.runToCall());
    const Call& call = rig.table->calls[0];
    EXPECT_EQ(call.speaker, 2);
    EXPECT_EQ(call.kind, BubbleKind::CZ);
    // The fake table gives 2 as the real sign, so this was no false one.
    EXPECT_EQ(rig.look->signs.back().value, 2);
    // The pose is locked in the instant of the sign; the call comes a whole 2 or 3 s later.
    ASSERT_EQ(rig.table->locks.size(), 1u);
    EXPECT_NEAR(rig.table->locks[0], rig.lastSign(), 1e-9);
    double wait = call.at - rig.lastSign();
    // The wait is one of two whole values, so 2.5 s would fail although it lies between them.
    EXPECT_TRUE(std::abs(wait - 2) < kFrame || std::abs(wait - 3) < kFrame) << wait;
    // A settled table stays paused: the controller neither moves nor calls again.
    std::size_t poses = rig.look->poses.size(), signs = rig.look->signs.size();
    run(rig.tree, 30);
    EXPECT_EQ(rig.look->poses.size(), poses);
    EXPECT_EQ(rig.look->signs.size(), signs);
    EXPECT_EQ(rig.table->calls.size(), 1u);
}

TEST(OpponentController, NoCounterCallWhenThePartnerLooksAtTheOtherSeatOrIsFrozenByThen) {
    OpponentRig rig(kLeftOpponent);
    rig.table->heads[2] = 2;  // toward seat 3
    rig.table->values.ProbaPartnerReussiCZ = 102;
    // With the own partner silenced, an empty list of calls speaks for the counter call alone.
    rig.table->values.ProbaZibsQuandSigneAdverse = 0;
    run(rig.tree, 60);
    EXPECT_FALSE(rig.look->signs.empty());
    EXPECT_TRUE(rig.table->calls.empty());
    EXPECT_TRUE(rig.table->locks.empty());

    OpponentRig frozen(kLeftOpponent);
    frozen.table->heads[2] = 0;
    frozen.table->values.ProbaPartnerReussiCZ = 102;
    // The lock marks a counter call that is decided but still waiting, the only moment at which
    // freezing the caller tests the later check.
    for (double t = 0; t < 60 && frozen.table->locks.empty(); t += kFrame)
        frozen.tree.advance(kFrame);
    ASSERT_FALSE(frozen.table->locks.empty());
    frozen.table->states[2] = 0;
    // Just longer than the longest wait of 3 s.
    run(frozen.tree, 3.1);
    EXPECT_TRUE(frozen.table->calls.empty());
}

TEST(OpponentController, OwnPartnerCallsAfterTheProfileDelayReadingItsHandAtTheEnd) {
    OpponentRig rig(kLeftOpponent);
    // Seat 2 looks at neither opponent, which rules out the counter call and leaves seat 3 to
    // speak.
    rig.table->heads[2] = 1;
    rig.table->values.ProbaZibsQuandSigneAdverse = 102;
    rig.table->values.VitesseZibsQuandSigneAdverse = 4;
    ASSERT_TRUE(rig.runToCall());
    EXPECT_EQ(rig.table->calls[0].speaker, 3);
    EXPECT_EQ(rig.table->calls[0].kind, BubbleKind::Z);
    EXPECT_NEAR(rig.table->calls[0].at - rig.lastSign(), 4, kFrame);
    // Seat 3 gathers four of a kind while it waits: the double call.
    for (double t = 0; t < 60 && rig.look->signs.size() < 2; t += kFrame) rig.tree.advance(kFrame);
    // The hand changes after the sign and before the call, so a kind chosen at the sign would
    // still be Z.
    rig.table->four[3] = true;
    // The wait of 4 s plus a little room; a longer limit could let a later sign answer instead.
    ASSERT_TRUE(rig.runToCall(4.1));
    EXPECT_EQ(rig.table->calls[1].kind, BubbleKind::DZ);
    // Frozen by the end of the wait: no call, and the next step starts at once.
    for (double t = 0; t < 60 && rig.look->signs.size() < 3; t += kFrame) rig.tree.advance(kFrame);
    rig.table->states[3] = 0;
    std::size_t poses = rig.look->poses.size();
    run(rig.tree, 4.1);
    EXPECT_EQ(rig.table->calls.size(), 2u);
    // Guards the index below: poses[poses] is the first pose recorded after the freeze.
    ASSERT_GT(rig.look->poses.size(), poses);
    // The next pose comes when the 4 s are over, so the dropped call adds no further delay.
    EXPECT_NEAR(rig.look->poses[poses].at - rig.lastSign(), 4, kFrame);
}

TEST(OpponentController, RightOpponentsPartnerWaitsAFreshWholeTwoToFiveSeconds) {
    OpponentRig right(kRightOpponent, 9);
    right.table->heads[2] = 1;
    right.table->values.ProbaZibsQuandSigneAdverse = 102;
    // A delay of 1 that must not show: the right opponent's partner draws its own wait, and 1 is
    // not among the values expected below.
    right.table->values.VitesseZibsQuandSigneAdverse = 1;
    std::set<int> waits;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(right.runToCall());
        EXPECT_EQ(right.table->calls.back().speaker, 1);
        double wait = right.table->calls.back().at - right.lastSign();
        // Rounds to the nearest second: 3.04 + 0.5 is cut to 3.
        int whole = static_cast<int>(wait + 0.5);
        EXPECT_NEAR(wait, whole, kFrame);
        waits.insert(whole);
    }
    // Forty calls with a fixed seed are enough to meet the four waits; a wait drawn once and kept
    // would leave a single value.
    EXPECT_EQ(waits, (std::set<int>{2, 3, 4, 5}));
}

TEST(OpponentController, FrozenOpponentKeepsItsPoseAndShowsNothing) {
    OpponentRig rig(kLeftOpponent);
    // The freeze comes after begin, whose first step has already posed, hence the one pose
    // expected below.
    rig.table->states[1] = 0;
    rig.table->heads[2] = 0;
    rig.table->values.ProbaPartnerReussiCZ = 102;
    rig.table->values.ProbaZibsQuandSigneAdverse = 102;
    run(rig.tree, 60);
    EXPECT_EQ(rig.look->poses.size(), 1u) << "only the pose of the step that began before";
    EXPECT_TRUE(rig.look->signs.empty());
    EXPECT_TRUE(rig.table->calls.empty());
}

TEST(OpponentController, TelepathyShowsNothingYetThePartnerStillCalls) {
    OpponentRig rig(kLeftOpponent);
    rig.table->values.Telepathie = true;
    rig.table->values.ProbaPartnerReussiCZ = 102;
    rig.table->values.ProbaZibsQuandSigneAdverse = 102;
    // Head and chance would make the counter call certain, so its absence comes from the telepathy
    // alone.
    rig.table->heads[2] = 0;
    rig.table->difficulty = 2;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(rig.runToCall());
    EXPECT_TRUE(rig.look->signs.empty());
    EXPECT_TRUE(rig.table->locks.empty());
    for (const Call& c : rig.table->calls) EXPECT_EQ(c.speaker, 3);
}

TEST(PartnerController, AnOpponentTurnedTowardItsPartnerCatchesTheSign) {
    struct Case {
        int head1, state1, head3, speaker;
    };
    // Seat 1 answers first when both watch; frozen, or with its head elsewhere, it leaves the
    // catch to seat 3.
    for (Case c : {Case{2, 1, 2, 1}, Case{2, 0, 2, 3}, Case{0, 1, 2, 3}}) {
        PartnerRig rig;
        rig.table->heads[1] = c.head1;
        rig.table->heads[3] = c.head3;
        rig.table->states[1] = c.state1;
        rig.table->pausesOnCall = true;
        // The catch is itself a draw, so several signs may pass before one is caught.
        for (double t = 0; t < 120 && rig.table->calls.empty(); t += kFrame)
            rig.tree.advance(kFrame);
        ASSERT_EQ(rig.table->calls.size(), 1u);
        EXPECT_EQ(rig.table->calls[0].speaker, c.speaker);
        EXPECT_EQ(rig.table->calls[0].kind, BubbleKind::CZ);
        EXPECT_TRUE(rig.partner->CZ);
        // The rig's VitesseCZAdverse of 2 is the wait between sign and call.
        EXPECT_NEAR(rig.table->calls[0].at - rig.look->signs.back().at, 2, kFrame);
        run(rig.tree, 20);
        EXPECT_EQ(rig.table->calls.size(), 1u);
    }
}

TEST(PartnerController, NobodyWatchingNoCatchAndTheLockOnlyStopsThePose) {
    PartnerRig rig;
    // Leaves time for several steps before the lock, which the spacing check at the end compares.
    run(rig.tree, 10);
    rig.partner->PositionLock = true;
    std::size_t poses = rig.look->poses.size(), signs = rig.look->signs.size();
    run(rig.tree, 60);
    EXPECT_EQ(rig.look->poses.size(), poses);
    EXPECT_GT(rig.look->signs.size(), signs);
    EXPECT_TRUE(rig.table->calls.empty());
    EXPECT_FALSE(rig.partner->CZ);
    // A step lasts half a second plus the profile's delay.
    for (std::size_t i = 1; i < rig.look->poses.size(); ++i)
        EXPECT_NEAR(rig.look->poses[i].at - rig.look->poses[i - 1].at, 2.5, kFrame);
}

TEST(PartnerController, AfraidPartnerMovesOnceThenTakesItsAfraidPoseForGood) {
    PartnerRig rig;
    rig.table->values.AfraidPartner.reset();  // not applied yet, as when the screen opens
    rig.table->values.VitesseCZAdverse.reset();
    rig.tree.advance(kFrame);
    rig.table->values.AfraidPartner = true;
    rig.table->values.VitesseCZAdverse = 3;
    run(rig.tree, 60);
    ASSERT_EQ(rig.look->poses.size(), 1u);
    EXPECT_EQ(rig.look->poses[0].at, 0);
    ASSERT_EQ(rig.look->afraid.size(), 1u);
    // The delay is read after the opening half second, by when the profile is in: 0.5 + 3 = 3.5 s.
    EXPECT_NEAR(rig.look->afraid[0], 3.5, kFrame);
    EXPECT_TRUE(rig.look->signs.empty());
}
