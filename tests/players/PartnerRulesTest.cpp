#include "players/PartnerRules.h"

#include <gtest/gtest.h>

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
