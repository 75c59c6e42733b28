/*
 * Checks the opponents' rules as plain functions, with the draws passed in as arguments so that
 * both sides of a limit can be tried. The tests follow the order of a step: a sign is chosen,
 * possibly a false one, the pose is drawn, the sign is then silenced or kept, and at last it is
 * decided who calls on it. Random draws appear only where a range or the variety of results is the
 * point, and there the seed is fixed.
 */
#include "players/OpponentRules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

using namespace zibs;

namespace {

// A redraw that must not be needed.
int noRedraw() {
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned.
    ADD_FAILURE() << "alea drawn again";
    return 1;
}

constexpr SignChoice kNone{0, false};

// The flag separates a real sign from a false one, which matters later because only a real sign
// can be called.
SignChoice real(int sign) {
    return {sign, true};
}

}  // namespace

TEST(OpponentSignChoice, FollowsTheDifficultyAndTheFourOfAKind) {
    // Real sign 2, alea 4: a false sign is then 4 without a redraw.
    struct Case {
        int difficulte;
        bool four;
        int rando2;
        SignChoice want;
    };
    // The alea of 4 differs from the real sign 2 and is a valid sign, so it is taken as it stands.
    const SignChoice fake{4, false};
    // The draws sit on the edges. With four of a kind the real sign begins at 7, and at difficulty
    // 2 a false one fills 3 to 6; without it, difficulty 2 still bluffs up to 5. Difficulties 0
    // and 3 give nothing in the cases tried.
    for (Case c : {Case{1, true, 1, kNone}, Case{1, true, 6, kNone}, Case{1, true, 7, real(2)},
                   Case{1, true, 20, real(2)}, Case{1, false, 3, kNone}, Case{1, false, 20, kNone},
                   Case{2, true, 2, kNone}, Case{2, true, 3, fake}, Case{2, true, 6, fake},
                   Case{2, true, 7, real(2)}, Case{2, true, 20, real(2)}, Case{2, false, 1, fake},
                   Case{2, false, 5, fake}, Case{2, false, 6, kNone}, Case{2, false, 20, kNone},
                   Case{0, true, 20, kNone}, Case{3, false, 1, kNone}}) {
        EXPECT_EQ(chooseSign(c.difficulte, c.four, c.rando2, 4, 2, noRedraw), c.want)
            << "difficulty " << c.difficulte << " four " << c.four << " rando2 " << c.rando2;
    }
}

TEST(OpponentSignChoice, TheFalseSignIsNeverTheRealOne) {
    engine::Random random(3);
    // Draws up to 5 while a sign ends at 4, so the rule has to deal with a number that is no sign.
    auto redraw = [&random] { return random.whole(1, 5); };
    for (int real = 1; real <= 3; ++real) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            int sign = falseSign(real, random.whole(1, 7), random.whole(1, 5), redraw);
            EXPECT_NE(sign, real);
            EXPECT_GE(sign, 1);
            EXPECT_LE(sign, 4);
            seen.insert(sign);
        }
        // Four signs less the real one leave three; fewer would mean that a sign can never be used
        // as a bluff.
        EXPECT_EQ(seen.size(), 3u) << "each other sign has its chance";
    }
    // Against real sign 4 the false sign comes from rando2 alone.
    const int want[] = {2, 3, 1, 2, 3, 1};  // rando2 1 to 6
    // The alea equals the real sign here, yet noRedraw must not be reached.
    for (int rando2 = 1; rando2 <= 6; ++rando2)
        EXPECT_EQ(falseSign(4, rando2, 4, noRedraw), want[rando2 - 1]) << rando2;
}

TEST(OpponentSignChoice, PoseDrawIsTheTurnedPoseUntilTheProfileIsApplied) {
    engine::Random random(5);
    // Without a bound the result is fixed, whatever the generator would give.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(opponentPoseDraw(std::nullopt, random), kTurnedDraw);
    for (int bound : {4, 7, 9}) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(opponentPoseDraw(bound, random));
        // A set is sorted, so its ends are the smallest and largest draw; together with the size
        // they prove that no value between is missing. The bound itself is excluded: 4 gives 1, 2
        // and 3.
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), bound - 1);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(bound - 1));
    }
}

TEST(OpponentStepSign, SilencingAndTheTurnedPose) {
    struct Case {
        const char* what;
        SignChoice choice;
        SilenceTerms terms;  // pair, rando, compt, Telepathie, ownState, adventureLevel
        StepSign want;
    };
    // The result holds the sign to show and whether the partner may call on it. {0, true} hides
    // the sign but leaves the call possible, while {0, false} drops both. A rando of 1 is the
    // turned pose, the only one in which these cases see the pair drop a sign.
    const Case cases[] = {
        {"shown", real(3), {0, 3, 1, false, 1, 0}, {3, true}},
        {"before Start: callable, not shown", real(3), {0, 3, 0, false, 1, 0}, {0, true}},
        {"telepathy: callable, not shown", real(1), {4, 3, 1, true, 1, 0}, {0, true}},
        {"frozen: not shown", real(1), {0, 3, 1, false, 0, 0}, {0, true}},
        {"tutorial level -3", real(2), {0, 3, 1, false, 1, -3}, {0, false}},
        {"tutorial level -2", real(2), {0, 3, 1, false, 1, -2}, {0, false}},
        {"tutorial level -1 plays as usual", real(2), {0, 3, 1, false, 1, -1}, {2, true}},
        {"false signs are never callable", {1, false}, {0, 3, 1, false, 1, 0}, {1, false}},
        {"turned, pair 0 drops sign 1", real(1), {0, 1, 1, false, 1, 0}, {0, false}},
        {"turned, pair 0 keeps sign 2", real(2), {0, 1, 1, false, 1, 0}, {2, true}},
        {"third pose, pair 0 keeps sign 1", real(1), {0, 2, 1, false, 1, 0}, {1, true}},
        {"turned, a false sign is not checked", {1, false}, {10, 1, 1, false, 1, 0}, {1, false}},
        {"turned, pair 7 drops sign 4", real(4), {7, 1, 1, false, 1, 0}, {0, false}},
        {"turned, pair 11 keeps sign 1", real(1), {11, 1, 1, false, 1, 0}, {1, true}},
        {"turned, telepathy is never dropped", real(1), {4, 1, 1, true, 1, 0}, {0, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(settleSign(c.choice, c.terms), c.want) << c.what;
    // The two extremes of the pair rule, tried over the four signs with the same turned pose.
    for (int sign = 1; sign <= 4; ++sign) {
        EXPECT_EQ(settleSign(real(sign), {10, 1, 1, false, 1, 0}), (StepSign{0, false}))
            << "pair 10 drops every sign when turned: " << sign;
        EXPECT_EQ(settleSign(real(sign), {2, 1, 1, false, 1, 0}), (StepSign{sign, true}))
            << "pair 2 drops none: " << sign;
    }
}

TEST(OpponentCallChoice, CounterCallFirstThenTheOwnPartner) {
    auto terms = [] {
        CallTerms t;
        // Starts from a state in which both calls are possible, so that a case changes just what
        // it is about; the chances keep their defaults.
        t.finalZibs = true;
        t.humanPartnerLooksHere = true;
        t.rando3 = 1;
        t.callDraw = 1;
        return t;
    };
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(CallTerms&);
        OpponentCall want;
    };
    const Case cases[] = {
        {"both could: the counter call", [](CallTerms&) {}, OpponentCall::CounterCall},
        {"no real sign", [](CallTerms& t) { t.finalZibs = false; }, OpponentCall::None},
        {"partner looks away", [](CallTerms& t) { t.humanPartnerLooksHere = false; },
         OpponentCall::PartnerCall},
        {"telepathy: never the counter call", [](CallTerms& t) { t.Telepathie = true; },
         OpponentCall::PartnerCall},
        {"the human's partner frozen", [](CallTerms& t) { t.humanPartnerState = 0; },
         OpponentCall::PartnerCall},
        {"this opponent frozen", [](CallTerms& t) { t.ownState = 0; }, OpponentCall::None},
        {"the own partner frozen",
         [](CallTerms& t) {
             // Without this the counter call would win and hide the effect of the frozen partner.
             t.humanPartnerLooksHere = false;
             t.ownPartnerState = 0;
         },
         OpponentCall::None},
        {"counter draw 50 misses 50", [](CallTerms& t) { t.callDraw = 50; },
         OpponentCall::PartnerCall},
        {"counter draw 49 meets 50", [](CallTerms& t) { t.callDraw = 49; },
         OpponentCall::CounterCall},
        {"call draw 75 misses 75",
         [](CallTerms& t) {
             // A draw of 100 misses the counter call's chance of 50, so the result depends on
             // rando3 alone.
             t.callDraw = 100;
             t.rando3 = 75;
         },
         OpponentCall::None},
        {"call draw 74 meets 75",
         [](CallTerms& t) {
             t.callDraw = 100;
             t.rando3 = 74;
         },
         OpponentCall::PartnerCall},
        {"102 lets the last draw through",
         [](CallTerms& t) {
             // The highest draw still passes, as 100 is below 102; with a chance of 100 it would
             // miss.
             t.callDraw = 100;
             t.rando3 = 100;
             t.ProbaZibsQuandSigneAdverse = 102;
         },
         OpponentCall::PartnerCall},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that no change leaks into the next.
        CallTerms t = terms();
        c.change(t);
        EXPECT_EQ(chooseCall(t), c.want) << c.what;
    }
}
