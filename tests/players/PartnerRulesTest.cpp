#include "players/PartnerRules.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zibs;

TEST(PartnerSignRules, ShownWithFourOfAKindInSevenStepsOfTen) {
    int shown = 0;
    for (int rando2 = 1; rando2 <= 20; ++rando2) {
        PartnerSign s = choosePartnerSign(true, 1, rando2, 3);
        if (s.jeFaisMonSigne) {
            ++shown;
            EXPECT_EQ(s.animToPlay, 3);
            EXPECT_GE(rando2, 7);
        }
        EXPECT_EQ(choosePartnerSign(false, 1, rando2, 3), PartnerSign{});
        EXPECT_EQ(choosePartnerSign(true, 0, rando2, 3), PartnerSign{});
    }
    EXPECT_EQ(shown, 14);
}

TEST(PartnerSignRules, WhatSilencesTheSign) {
    const PartnerSign shown{2, true};
    struct Case {
        const char* what;
        PartnerSilence terms;  // compt, state, afraid, adventureLevel
        PartnerSign want;
    };
    const Case cases[] = {
        {"shown", {1, 1, false, 0}, shown},
        {"before Start: hidden, still seen as made", {0, 1, false, 0}, {0, true}},
        {"afraid", {1, 1, true, 0}, {0, true}},
        {"tutorial level -3", {1, 1, false, -3}, {}},
        {"tutorial level -1", {1, 1, false, -1}, {}},
        {"tutorial level -2 signs as usual", {1, 1, false, -2}, shown},
    };
    for (const Case& c : cases) EXPECT_EQ(silencePartnerSign(shown, c.terms), c.want) << c.what;
}

TEST(PartnerCatch, OnlyAnActiveOpponentTurnedTowardItsPartnerWatches) {
    struct Case {
        int head1, state1, head3, state3, speaker;
    };
    for (Case c :
         {Case{2, 1, 2, 1, 1}, Case{2, 0, 2, 1, 3}, Case{0, 1, 2, 1, 3}, Case{2, 1, 0, 1, 1},
          Case{1, 1, 0, 1, 0}, Case{2, 0, 2, 0, 0}, Case{0, 1, 1, 1, 0}})
        EXPECT_EQ(catchingSpeaker(c.head1, c.state1, c.head3, c.state3), c.speaker)
            << c.head1 << c.state1 << c.head3 << c.state3;
}

TEST(PartnerCatch, ChancesFallWithTheSignsDiscretion) {
    const int percent[] = {90, 65, 40, 15};  // hand, eyebrows, head, ear
    for (int signe = 1; signe <= 4; ++signe) {
        int caught = 0;
        for (int rando3 = 1; rando3 <= 100; ++rando3) caught += catchesSign(rando3, signe);
        EXPECT_EQ(caught, percent[signe - 1]) << "sign " << signe;
    }
}

namespace {

// The whole answer to a press of the sign button, as the table plays it: the catch first,
// then, unless the sign was caught, the partner as it stands after any murmur.
struct Answer {
    int murmur = 0;
    std::optional<SignCall> call;
    int draws = 0;
};

Answer answer(int head1, int state1, int head3, int state3, int head2, int state2, bool human,
              bool partner, bool met) {
    Answer a;
    SignCatch c = catchHumanSign(head1, state1, head3, state3, [&] {
        ++a.draws;
        return met;
    });
    a.murmur = c.murmur();
    a.call = c.caught ? c.counterCall() : partnerAnswer(head2, state2, human, partner);
    return a;
}

}  // namespace

// The tutorial's table: every seat active and a facing opponent always catches.
TEST(HumanSignAnswer, AFacingOpponentFirstThenThePartnerFacingTheHuman) {
    struct Case {
        int head1, head3, head2;
        bool human, partner;
        std::optional<SignCall> call;
    };
    const Case cases[] = {
        {0, 0, 1, true, false, SignCall{1, BubbleKind::CZ, true}},  // seat 1 first
        {2, 0, 1, true, false, SignCall{3, BubbleKind::CZ, true}},
        {1, 2, 1, true, false, SignCall{2, BubbleKind::Z, true}},
        {1, 2, 1, false, false, SignCall{2, BubbleKind::Z, false}},
        {1, 2, 1, true, true, SignCall{2, BubbleKind::DZ, true}},
        {1, 2, 1, false, true, SignCall{2, BubbleKind::Z, false}},
        {1, 2, 0, true, false, std::nullopt},
        {2, 1, 2, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        Answer a = answer(c.head1, 1, c.head3, 1, c.head2, 1, c.human, c.partner, true);
        EXPECT_EQ(a.call, c.call) << c.head1 << c.head3 << c.head2;
        EXPECT_EQ(a.murmur, 0);
    }
}

// The match table: frozen seats, and a draw made whenever an opponent faces the human, so
// that the random sequence does not depend on who is frozen.
TEST(HumanSignAnswer, FrozenSeatsMissedDrawsAndTheDrawsMade) {
    struct Case {
        int head1, state1, head3, state3, head2, state2;
        bool met;
        int murmur, draws;
        std::optional<SignCall> call;
    };
    const SignCall partnerZ{2, BubbleKind::Z, true};
    const Case cases[] = {
        {0, 1, 1, 1, 1, 1, true, 0, 1, SignCall{1, BubbleKind::CZ, true}},
        {0, 1, 1, 1, 1, 1, false, 1, 1, partnerZ},  // missed: a murmur, then the partner
        {0, 0, 0, 1, 1, 1, true, 0, 1, SignCall{3, BubbleKind::CZ, true}},
        {0, 0, 1, 1, 1, 1, true, 0, 1, partnerZ},  // a frozen watcher still costs a draw
        {0, 0, 0, 0, 1, 1, false, 0, 1, partnerZ},
        {2, 1, 1, 1, 1, 1, true, 0, 0, partnerZ},  // nobody faces: no draw
        {2, 1, 1, 1, 1, 0, true, 0, 0, std::nullopt},
        {0, 1, 1, 1, 1, 0, false, 1, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        Answer a =
            answer(c.head1, c.state1, c.head3, c.state3, c.head2, c.state2, true, false, c.met);
        SCOPED_TRACE(testing::Message() << c.head1 << c.state1 << c.head3 << c.state3 << c.met);
        EXPECT_EQ(a.murmur, c.murmur);
        EXPECT_EQ(a.draws, c.draws);
        EXPECT_EQ(a.call, c.call);
    }
}
