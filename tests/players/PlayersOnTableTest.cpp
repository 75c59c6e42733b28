/*
 * Plays the controllers on the real match table and checks the bubble, the speaker's seat and the
 * scores. PlayersTable registers recording versions of the three seat scripts; when the table
 * opens, their ready wraps the table's own look so that the start of a sign is written to the
 * fixture's log before it is shown. The tests then mark hands, turn the partner's head and advance
 * time until a sign comes or the tree pauses, which is how a settled round is recognised.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <SDL.h>

#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "players/SignesJoueur1.h"
#include "players/SignesJoueur2.h"
#include "players/SignesJoueur3.h"
#include "services/App.h"
#include "support/TableFixture.h"
#include "support/TableProbe.h"
#include "table/calls/Bulle.h"
#include "table/round/MatchPlayerTable.h"
#include "table/round/TableLook.h"

using namespace zibs;

namespace {

// When each seat started a sign, in the table's time.
using SignTimes = std::map<int, std::vector<double>>;

// The table's own look of a seat, with the moments its signs start written down.
struct RecordingLook : SeatLook {
    // Keeps a reference to the log, which stays valid when other seats are added because a
    // std::map does not move its elements.
    RecordingLook(std::unique_ptr<SeatLook> look, engine::SceneTree& t, std::vector<double>& times)
        : inner(std::move(look)), tree(t), log(times) {}
    std::unique_ptr<SeatLook> inner;
    engine::SceneTree& tree;
    std::vector<double>& log;

    void applyPose(int rando) override { inner->applyPose(rando); }
    void applyAfraidPose() override { inner->applyAfraidPose(); }
    int headPose() const override { return inner->headPose(); }
    bool playSign(int n, int rando) override {
        // Written before the sign is passed on, so it is logged even if the inner look answers
        // false.
        log.push_back(tree.time());
        return inner->playSign(n, rando);
    }
};

// The loader creates the scripts, which therefore cannot be handed the log directly. The fixture
// built last owns this pointer, so a table must be opened before another fixture is made; looks
// already built keep their own reference.
SignTimes* signTimes = nullptr;

// Needs signTimes to be set; the index creates an empty log for a seat met for the first time.
std::unique_ptr<SeatLook> recorded(GameTable& t, int seat, engine::AnimationPlayer& player) {
    return std::make_unique<RecordingLook>(makeTableLook(t, seat, player), *t.tree(),
                                           (*signTimes)[seat]);
}

// The match table's controllers, started as the table starts them, with recorded looks.
template <class Opponent>
struct RecordedOpponent : Opponent {
    void ready() override {
        GameTable& t = GameTable::of(*this);
        t.findSeats();
        // The base class depends on the template parameter, so begin and seat are found only
        // through this->.
        this->begin(t.pair(), std::make_unique<MatchPlayerTable>(t),
                    recorded(t, this->seat().seat, *this));
    }
};

struct RecordedPartner : SignesJoueur2 {
    void ready() override {
        GameTable& t = GameTable::of(*this);
        t.findSeats();
        begin(std::make_unique<MatchPlayerTable>(t), recorded(t, 2, *this));
    }
};

struct PlayersTable : TableFixture {
    SignTimes signs;
    PlayersTable() {
        signTimes = &signs;
        // Takes the place of the scripts under the names the scene uses, and so has to come before
        // the table is opened.
        game.loader().registerScript<RecordedOpponent<SignesJoueur1>>("SignesJoueur1");
        game.loader().registerScript<RecordedPartner>("SignesJoueur2");
        game.loader().registerScript<RecordedOpponent<SignesJoueur3>>("SignesJoueur3");
    }
    ~PlayersTable() { signTimes = nullptr; }

    SignesJoueur2& partner() { return *table().nodes().partner; }
    // The human's partner turns toward `frame` and keeps that pose.
    void partnerLooks(int frame) {
        table().head(2).setFrame(frame);
        // Without the lock the partner's next step would choose another pose.
        partner().PositionLock = true;
    }
    bool runUntilSettled(double limit = 90) {
        // Returns at once when the tree is already paused; false means that the limit ran out
        // first.
        for (double t = 0; t < limit && !tree.paused; t += 0.05) tree.advance(0.05);
        return tree.paused;
    }
    bool runUntilSign(int seat, double limit = 60) {
        // Counts from the signs already logged, so only a new one ends the wait.
        std::size_t before = signs[seat].size();
        for (double t = 0; t < limit && signs[seat].size() == before; t += 0.05) tree.advance(0.05);
        return signs[seat].size() > before;
    }
    std::string bubble() { return as<engine::Label>("Bulle/Texte")->text; }
    int score(int side) { return data().whole(side == 1 ? "TrainingScore1" : "TrainingScore2"); }
    // The seat whose head the bubble stands over.
    int bubbleSeat() {
        // Compares the bubble's place with the one computed over each of the three heads, and
        // gives 0 when none fits.
        auto& bulle = *as<zibs::Bulle>("Bulle");
        engine::Vec2 at = bulle.position;
        for (int seat = 1; seat <= 3; ++seat) {
            engine::Vec2 want = bulle.placeOver(seat, table().head(seat).globalTransform().origin);
            if (std::abs(at.x - want.x) < 1e-6 && std::abs(at.y - want.y) < 1e-6) return seat;
        }
        return 0;
    }
};

}  // namespace

TEST(PlayersOnTable, EveryRoundOpensWithBothOpponentsTurnedTowardTheirPartners) {
    for (int pair = 0; pair < kPairCount; ++pair) {
        TableFixture f;
        f.open(0, pair);
        f.closeSignPopup();
        EXPECT_EQ(f.table().head(1).frame(), 2) << "pair " << pair;
        EXPECT_EQ(f.table().head(3).frame(), 2) << "pair " << pair;
        // The first step lasts half a second and then 2 or 3 s.
        f.run(2.4);
        EXPECT_EQ(f.table().head(1).frame(), 2) << "pair " << pair;
        EXPECT_EQ(f.table().head(3).frame(), 2) << "pair " << pair;
    }
}

TEST(PlayersOnTable, ALeftRealSignIsCounterCalledOrCalledByTheRightOpponent) {
    struct Case {
        int partnerFrame;  // 0 turned toward seat 1
        bool rightHoldsFour;
        int speaker;
        const char* text;
        int score1, score2;
    };
    // The counter call by seat 2 brings the human's side 1 point, a simple call by seat 3 brings
    // the other side 1, and a double call 2.
    for (Case c : {Case{0, false, 2, "Contre \n ZIBS !", 1, 0}, Case{1, false, 3, "ZIBS !", 0, 1},
                   Case{1, true, 3, "Double \n ZIBS !", 0, 2}}) {
        PlayersTable f;
        f.openAndStart();
        TableProbe::profile(f.table()).ProbaPartnerReussiCZ = 102;
        TableProbe::profile(f.table()).ProbaZibsQuandSigneAdverse = 102;
        TableProbe::profile(f.table()).VitesseZibsQuandSigneAdverse = 1;
        f.table().markFour(1);
        f.partnerLooks(c.partnerFrame);
        // The hand of seat 3 is set only after the sign, within the wait of 1 s, so the test would
        // notice a hand read too early.
        ASSERT_TRUE(f.runUntilSign(1));
        // What seat 3 holds is read when its wait ends.
        f.table().markFour(3, c.rightHoldsFour);
        ASSERT_TRUE(f.runUntilSettled());
        EXPECT_EQ(f.bubble(), c.text);
        EXPECT_EQ(f.bubbleSeat(), c.speaker);
        EXPECT_EQ(f.score(1), c.score1);
        EXPECT_EQ(f.score(2), c.score2);
    }
}

TEST(PlayersOnTable, RightOpponentWaitsTwoToFiveSecondsWhereTheLeftWaitsTheProfileDelay) {
    auto callDelay = [](int signer, unsigned seed) {
        PlayersTable f;
        f.open(0, 13, 0, seed);  // the left opponent calls one second after its partner's sign
        f.closeSignPopup();
        f.run(16);
        f.tap("Start Next");
        TableProbe::profile(f.table()).ProbaZibsQuandSigneAdverse = 102;
        f.table().markFour(signer);
        // Turned toward neither opponent, the human's partner makes no counter call that would end
        // the round first.
        f.partnerLooks(1);
        EXPECT_TRUE(f.runUntilSettled());
        // The speaker is the signer's partner: 3 for seat 1 and 1 for seat 3.
        EXPECT_EQ(f.bubbleSeat(), signer == 1 ? 3 : 1);
        // The run stops at the step in which the call settles the table, so the present time is
        // that of the call.
        return f.tree.time() - f.signs[signer].back();
    };
    // The tolerance is slightly more than one step of 0.05 s.
    EXPECT_NEAR(callDelay(1, 3), 1, 0.06);
    std::set<int> waits;
    for (unsigned seed : {3u, 4u, 5u, 6u, 7u, 8u}) {
        double wait = callDelay(3, seed);
        int whole = static_cast<int>(wait + 0.5);
        EXPECT_NEAR(wait, whole, 0.06);
        EXPECT_GE(whole, 2);
        EXPECT_LE(whole, 5);
        waits.insert(whole);
    }
    // A wait fixed in advance would give the same whole second for the six seeds.
    EXPECT_GT(waits.size(), 1u) << "drawn afresh at each call";
}

TEST(PlayersOnTable, AnOpponentTurnedTowardItsPartnerCatchesThePartnersSign) {
    PlayersTable f;
    f.openAndStart();
    // The hand: caught in 9 cases of 10.
    f.config().signe = 1;
    // The opponents only ever look toward their partners.
    TableProbe::profile(f.table()).LookAtMe = 2;
    f.table().markFour(2);
    ASSERT_TRUE(f.runUntilSettled());
    EXPECT_FALSE(f.signs[2].empty());
    EXPECT_TRUE(f.partner().CZ);
    EXPECT_EQ(f.bubble(), "Contre \n ZIBS !");
    // Both opponents face their partners, and seat 1 is asked first.
    EXPECT_EQ(f.bubbleSeat(), 1);
    EXPECT_EQ(f.score(2), 1);
    // The picture needs SDL's video part, which has to be started before the canvas is made.
    SDL_Init(SDL_INIT_VIDEO);
    engine::Canvas canvas(zibs::appInfo());
    EXPECT_TRUE(canvas.render(f.tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/players-partner-caught.png"));
    // Gives the result popup time to appear after the call; it does so although the tree is
    // paused.
    f.run(2.1);
    EXPECT_EQ(f.as<engine::Label>("Popup/Column/Resume")->text, "Ton pote s'est fait repéré !");
}

TEST(PlayersOnTable, AFrozenOpponentShowsNothingAndNobodyCallsOnIt) {
    PlayersTable f;
    f.openAndStart();
    f.table().freeze(1);
    f.table().markFour(1);
    // With both chances at 102 and the partner facing seat 1, a single sign would bring a call, so
    // the silence comes from the freeze.
    TableProbe::profile(f.table()).ProbaPartnerReussiCZ = 102;
    TableProbe::profile(f.table()).ProbaZibsQuandSigneAdverse = 102;
    f.partnerLooks(0);
    int pose = f.table().head(1).frame();
    f.run(60);
    EXPECT_TRUE(f.signs[1].empty());
    EXPECT_EQ(f.table().head(1).frame(), pose);
    EXPECT_FALSE(f.tree.paused);
}

TEST(PlayersOnTable, NoComputerCallComesAfterTheRoundIsSettled) {
    PlayersTable f;
    f.openAndStart();
    f.table().markFour(1);
    TableProbe::profile(f.table()).ProbaZibsQuandSigneAdverse = 102;
    TableProbe::profile(f.table()).VitesseZibsQuandSigneAdverse = 3;
    f.partnerLooks(1);
    // The human's wrong call must fall into the 3 s between this sign and the answer of seat 3,
    // while that call is still pending.
    ASSERT_TRUE(f.runUntilSign(1));
    f.tap("Zib's");  // wrong: the partner holds nothing
    ASSERT_TRUE(f.tree.paused);
    std::size_t signs = f.signs[1].size();
    // Longer than the 3 s wait, so a call left pending would have come by now.
    f.run(10);
    // The controllers stand still with the settled table: no sign, and no call.
    EXPECT_EQ(f.signs[1].size(), signs);
    EXPECT_FALSE(f.node("Bulle")->visible());
    EXPECT_EQ(f.score(1), 0);
    // The wrong call gives its point to the other side, and the cancelled call of seat 3 adds
    // none.
    EXPECT_EQ(f.score(2), 1);
}

TEST(PlayersOnTable, TheAdventuresTutorialLevelsSilenceTheirSigns) {
    struct Case {
        int level;
        bool opponentCalled, partnerSigns;
    };
    // Level -3 silences both sides, -2 only the opponents and -1 only the partner; at 0 both sign.
    for (Case c : {Case{-3, false, false}, Case{-2, false, true}, Case{-1, true, false},
                   Case{0, true, true}}) {
        PlayersTable opponents;
        // Written before the table opens, so the level already holds from the first step.
        opponents.data().data["AventureLevelNow"] = c.level;
        opponents.openAndStart();
        opponents.table().markFour(1);
        TableProbe::profile(opponents.table()).ProbaZibsQuandSigneAdverse = 102;
        opponents.partnerLooks(1);
        EXPECT_EQ(opponents.runUntilSettled(40), c.opponentCalled) << "level " << c.level;

        // A second table, so that the round settled on the first cannot stop the partner.
        PlayersTable partner;
        partner.data().data["AventureLevelNow"] = c.level;
        partner.openAndStart();
        partner.table().freeze(1);  // nobody catches
        partner.table().freeze(3);
        partner.table().markFour(2);
        // With both opponents frozen nothing catches a sign, so the partner has the whole 40 s to
        // make one.
        partner.run(40);
        EXPECT_EQ(!partner.signs[2].empty(), c.partnerSigns) << "level " << c.level;
    }
}
