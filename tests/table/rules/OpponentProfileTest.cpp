/*
 * Checks the playing style and the drawing data of the 15 opponent pairs. makeProfile starts from
 * shared defaults, some of them drawn at random, and then applies what is special to a pair;
 * figureLayout gives the pictures and places of its figures. Fixed values are compared with
 * tables, while drawn ones are collected over many seeds or predicted with a second source locked
 * to the same seed. An unknown pair number falls back to pair 0 in both functions.
 */
#include <gtest/gtest.h>

#include <set>

#include "table/rules/OpponentProfile.h"

namespace zibs {
namespace {

// Stands in for the lookup of sign names, so a test can tell from the text which number was asked
// for.
std::string nameOf(int sign) {
    return "sign" + std::to_string(sign);
}

// Builds a profile from a freshly locked source, so the same pair and seed give the same draws
// each time.
OpponentProfile profileFor(int pair, std::uint64_t seed = 1) {
    engine::Random random;
    random.lock(seed);
    return makeProfile(pair, random, nameOf);
}

// The values a pair plays with whatever the draws.
struct FixedCase {
    int pair;
    int timeChrono;
    double playerSpeed;
    int lookAtMe;
    int probaCZ;
    int probaZibs;
};

TEST(OpponentProfile, FixedValuesOfThePairs) {
    const FixedCase cases[] = {
        {0, 20, 1, 4, 66, 75},    {3, 20, 1.5, 4, 102, 102}, {4, 20, 1, 4, 66, 30},
        {5, 20, 1, 9, 66, 75},    {6, 5, 2, 4, 66, 75},      {8, 20, 1, 4, 35, 40},
        {10, 20, 0.5, 4, 50, 75}, {12, 20, 10, 4, 66, 75},   {13, 20, 1, 4, 102, 75},
        {14, 10, 2, 7, 102, 102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("pair " + std::to_string(c.pair));
        const OpponentProfile p = profileFor(c.pair);
        EXPECT_EQ(p.TimeChrono, c.timeChrono);
        EXPECT_EQ(p.PlayerSpeed, c.playerSpeed);
        EXPECT_EQ(p.LookAtMe, c.lookAtMe);
        EXPECT_EQ(p.probaCZQuandJeFaisSigne, c.probaCZ);
        EXPECT_EQ(p.ProbaZibsQuandSigneAdverse, c.probaZibs);
        EXPECT_EQ(p.ProbaPartnerReussiCZ, 50);
    }
}

// Each flag is compared for every pair, which also catches one that spreads to a neighbour. Pairs
// 4 and 7 both play without signs, but only pair 4 has Telepathie.
TEST(OpponentProfile, FlagsBelongToTheirPairsOnly) {
    for (int pair = 0; pair < kPairCount; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        const OpponentProfile p = profileFor(pair);
        EXPECT_EQ(p.PartnerOnlyHand, pair == 1);
        EXPECT_EQ(p.AfraidPartner, pair == 2);
        EXPECT_EQ(p.flagSurdoue, pair == 3);
        EXPECT_EQ(p.PasDeSigne, pair == 4 || pair == 7);
        EXPECT_EQ(p.Telepathie, pair == 4);
        EXPECT_EQ(p.EchangeCarteTriche, pair == 9);
    }
}

// These pairs replace the drawn delays with one number used for both fields, so changing the seed
// must have no effect.
TEST(OpponentProfile, CallDelaysOfFastAndSlowPairsAreFixed) {
    const std::pair<int, double> cases[] = {{10, 5}, {13, 1}, {14, 1.5}};
    for (const auto& [pair, delay] : cases) {
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            const OpponentProfile p = profileFor(pair, seed);
            EXPECT_EQ(p.VitesseZibsQuandSigneAdverse, delay) << "pair " << pair;
            EXPECT_EQ(p.VitesseCZAdverse, delay) << "pair " << pair;
        }
    }
}

// Every value a drawn field takes over many tables, for one pair.
template <class Field>
std::set<double> drawnValues(int pair, Field field) {
    std::set<double> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) seen.insert(field(profileFor(pair, seed)));
    return seen;
}

TEST(OpponentProfile, DrawnFieldsCoverTheirRanges) {
    auto tba = [](const OpponentProfile& p) { return p.TimeBeforeAction; };
    auto zibs = [](const OpponentProfile& p) { return p.VitesseZibsQuandSigneAdverse; };
    auto cz = [](const OpponentProfile& p) { return p.VitesseCZAdverse; };
    for (int pair : {0, 9, 11}) {
        // Comparing whole sets checks two things at once: no value falls outside the range, and
        // each value inside it does turn up.
        EXPECT_EQ(drawnValues(pair, tba), (std::set<double>{1, 2, 3})) << pair;
        EXPECT_EQ(drawnValues(pair, zibs), (std::set<double>{2, 3, 4, 5})) << pair;
        EXPECT_EQ(drawnValues(pair, cz), (std::set<double>{2, 3})) << pair;
    }
    // Some pairs narrow this delay: these three wait 1 whatever the seed, and the two on the next
    // line wait 3 or 4.
    for (int pair : {3, 6, 14}) EXPECT_EQ(drawnValues(pair, tba), (std::set<double>{1})) << pair;
    for (int pair : {8, 10}) EXPECT_EQ(drawnValues(pair, tba), (std::set<double>{3, 4})) << pair;
}

// The order of draws is part of the rule: first the three defaults, then the pair's own. If a pair
// drew before or between the defaults, every later number for the same seed would change.
TEST(OpponentProfile, DefaultsAreDrawnInOrderThenThePairsOwn) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random twin;
        twin.lock(seed);
        std::vector<int> delays{1, 2, 3};
        const int tba = twin.choose(delays);
        const int zibs = twin.whole(2, 6);
        const int cz = twin.whole(2, 4);
        std::vector<int> slow{3, 4};
        // Pair 8 draws its own delay fourth, after a default that it throws away.
        const int slowTba = twin.choose(slow);

        const OpponentProfile plain = profileFor(0, seed);
        EXPECT_EQ(plain.TimeBeforeAction, tba);
        EXPECT_EQ(plain.VitesseZibsQuandSigneAdverse, zibs);
        EXPECT_EQ(plain.VitesseCZAdverse, cz);
        const OpponentProfile slowPair = profileFor(8, seed);
        EXPECT_EQ(slowPair.TimeBeforeAction, slowTba);
        // Pair 8 keeps this default, and it equals that of pair 0 because its extra draw comes
        // later.
        EXPECT_EQ(slowPair.VitesseZibsQuandSigneAdverse, zibs);
    }
}

// The computer players start before the table applies the profile: what they read then
// must be unset, not a default that looks like a pair's value.
TEST(OpponentProfile, FirstStepValuesAreUnsetUntilApplied) {
    OpponentProfile before;
    EXPECT_FALSE(before.lookAtMe());
    EXPECT_FALSE(before.afraidPartner());
    EXPECT_FALSE(before.vitesseCZAdverse());
    OpponentProfile afraid = profileFor(2);
    EXPECT_EQ(afraid.afraidPartner(), true);
    EXPECT_EQ(afraid.lookAtMe(), 4);
    EXPECT_EQ(profileFor(14).vitesseCZAdverse(), 1.5);
    EXPECT_EQ(profileFor(5).lookAtMe(), 9);
    // A pair that is not afraid answers false once its profile is applied, which is a different
    // state from the unset one checked at the start.
    EXPECT_EQ(profileFor(5).afraidPartner(), false);
}

TEST(OpponentProfile, SignNamesOfEveryPair) {
    // Rows follow the pair number and columns the order of SignalTab. A 0 stands for an empty
    // name, so pairs 4 and 7 have four empty entries and not an empty list.
    const std::array<std::array<int, 4>, kPairCount> signs{{
        {5, 4, 2, 3},
        {6, 4, 2, 3},
        {5, 1, 7, 3},
        {6, 1, 5, 4},
        {0, 0, 0, 0},
        {6, 2, 5, 3},
        {6, 1, 8, 3},
        {0, 0, 0, 0},
        {2, 6, 5, 1},
        {5, 6, 3, 2},
        {6, 5, 9, 2},
        {1, 3, 8, 10},
        {6, 2, 5, 3},
        {5, 2, 3, 1},
        {4, 3, 6, 5},
    }};
    for (int pair = 0; pair < kPairCount; ++pair) {
        std::vector<std::string> expected;
        for (int sign : signs[pair]) expected.push_back(sign == 0 ? "" : nameOf(sign));
        EXPECT_EQ(profileFor(pair).SignalTab, expected) << "pair " << pair;
    }
}

// The counting lookup returns "x", so a call would show both in the counter and in the names.
TEST(OpponentProfile, PairsWithoutSignsNeverLookANameUp) {
    for (int pair : {4, 7}) {
        engine::Random random;
        random.lock(1);
        int lookups = 0;
        const OpponentProfile p = makeProfile(pair, random, [&](int) {
            ++lookups;
            return std::string("x");
        });
        EXPECT_EQ(p.SignalTab, (std::vector<std::string>(4, "")));
        EXPECT_EQ(lookups, 0);
    }
}

// Spot checks of the first and last pair, where a shifted table would show.
TEST(OpponentProfile, CardAndSnowPlacement) {
    const OpponentProfile first = profileFor(0);
    EXPECT_EQ(first.CardPosition, (Vec2{150, 297.5}));
    EXPECT_EQ(first.SnowPosition, (Vec2{-802, 335}));
    EXPECT_EQ(first.SnowScale, (Vec2{0.381, 0.587}));
    EXPECT_EQ(first.SnowRotation, -15.6);
    const OpponentProfile last = profileFor(14);
    EXPECT_EQ(last.CardPosition, (Vec2{195, 350}));
    EXPECT_EQ(last.SnowPosition, (Vec2{-754, 363}));
    EXPECT_EQ(last.SnowScale, (Vec2{0.35, 0.45}));
    EXPECT_EQ(last.SnowRotation, -5);
}

TEST(OpponentProfile, AnUnknownPairPlaysAsTheFirst) {
    // Valid pairs run from 0 to 14, so -1 and 15 are the nearest numbers outside on each side.
    for (int pair : {-1, 15}) {
        const OpponentProfile p = profileFor(pair);
        const OpponentProfile first = profileFor(0);
        EXPECT_EQ(p.SignalTab, first.SignalTab);
        EXPECT_EQ(p.CardPosition, first.CardPosition);
        EXPECT_EQ(figureLayout(pair), figureLayout(0));
    }
}

TEST(FigureLayout, SheetsAndArms) {
    for (int pair = 0; pair < kPairCount; ++pair) {
        const FigureLayout f = figureLayout(pair);
        // Pairs 0 to 6 use the first body sheet and the others the second.
        EXPECT_EQ(f.bodySheet, pair <= 6 ? 1 : 2) << pair;
        EXPECT_EQ(f.arms3, pair == 14) << pair;
    }
    EXPECT_EQ(figureLayout(0), (FigureLayout{1, 0, {71, 325}, {69, 322}, false}));
    EXPECT_EQ(figureLayout(13), (FigureLayout{2, 6, {141, 279}, {68, 265}, false}));
    EXPECT_EQ(figureLayout(14), (FigureLayout{2, 7, {14, 282}, {141, 325}, true}));

    EXPECT_EQ(bodyPicture(figureLayout(3)), "image/CorpsGauche.png");
    EXPECT_EQ(armPicture(figureLayout(3)), "image/BrasGauche.png");
    EXPECT_EQ(bodyPicture(figureLayout(7)), "image/CorpsGauche2.png");
    EXPECT_EQ(armPicture(figureLayout(7)), "image/BrasGauche2.png");
    // Pair 14 shares the second body sheet but has an arm picture of its own, so the arms3 flag
    // must change the arm and leave the body alone.
    EXPECT_EQ(bodyPicture(figureLayout(14)), "image/CorpsGauche2.png");
    EXPECT_EQ(armPicture(figureLayout(14)), "image/BrasGauche3.png");
    EXPECT_EQ(figureNodeName(0, 1), "Scene/Player01");
    // The two numbers are joined without a separator: pair 14 and 3 give 143.
    EXPECT_EQ(figureNodeName(14, 3), "Scene/Player143");
}

TEST(FigureLayout, RightSideMirrorsTheLeft) {
    const FigureLayout f = figureLayout(5);  // body frame 6 at (100, 270), arm at (153, 322)
    // Mirroring turns x into 1024 - x and keeps y, so the body at 100 moves to 924 and the arm at
    // 153 to 871.
    EXPECT_EQ(rightBody(f), (Vec2{924, 270}));
    EXPECT_EQ(rightArm(f), (Vec2{871, 322}));
    EXPECT_EQ(rightBodyFrame(f), 6);
    // Body frame 6 goes with arm frame 12, and the right side uses the same two frames as the
    // left.
    EXPECT_EQ(armFrame(f.bodyFrame), 12);
    EXPECT_EQ(rightArmFrame(f), 12);
    // Mirroring twice gives back the starting point: 14 becomes 1010 and then 14 again.
    EXPECT_EQ(mirrored(mirrored(Vec2{14, 282})), (Vec2{14, 282}));
}

}  // namespace
}  // namespace zibs
