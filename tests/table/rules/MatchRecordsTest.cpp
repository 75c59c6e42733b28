/*
 * Checks the rules applied around a round and at the end of a match: what a finished match writes
 * to the saved progress, what a call is worth, and which actions may happen only once. Match tests
 * set raw save fields, call recordMatchEnd and read the outcome through Progress. The round tests
 * need no save record; they repeat calls on small state objects, so the order of those calls is
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Progress.h"
#include "support/TempDataDir.h"
#include "table/rules/CallPoints.h"
#include "table/rules/CheatOncePerDeal.h"
#include "table/rules/MatchRecords.h"
#include "table/rules/Selection.h"
#include "table/rules/SettleOnce.h"

namespace zibs {
namespace {

// A save record of its own, in a private data folder.
struct Record {
    // The members are built in the order written: the folder comes first, and data and progress
    // are built from members above them.
    TempDataDir dir;
    ConfigManager config;
    engine::Random random{5};
    GameDataManager data{config, random};
    Progress progress{data};
};

TEST(MatchRecords, AWonAdventureLevelKeepsItsBestStarsAtMostFive) {
    struct Case {
        // The stars earned are the winning margin: 5-2 gives 3, and 6-0 would give 6 but is capped
        // at 5. A stored higher number stays.
        int level, starsBefore, score1, score2;
        int starsAfter, levelMaxAfter;
    };
    const Case cases[] = {
        {3, 0, 5, 2, 3, 4},
        {3, 0, 6, 0, 5, 4},   // a double call at 4-0 wins 6-0: five stars, no more
        {3, 4, 5, 3, 4, 4},   // won again with a smaller margin: the best stays
        {12, 1, 5, 0, 5, 3},  // a level already passed opens nothing new
    };
    for (const Case& c : cases) {
        Record r;
        r.data.data["AventureLevelNow"] = c.level;
        // Three cases play the level equal to the stored maximum, and winning raises that from 3
        // to 4. Level 12 is played with a maximum of 3, which must stay.
        r.data.data["AventureLevelMax"] = c.level == 12 ? 3 : c.level;
        r.progress.setLevelStars(c.level, c.starsBefore);
        recordMatchEnd(r.progress, GameMode::Adventure, c.score1, c.score2);
        EXPECT_EQ(r.progress.levelStars(c.level), c.starsAfter) << c.level << " " << c.score1;
        EXPECT_EQ(r.progress.adventureLevelMax(), c.levelMaxAfter);
        EXPECT_EQ(r.progress.matchScore(GameMode::Adventure, 1), 0);
    }
}

TEST(MatchRecords, TheChallengeMovesOnByStepAndMarginOrStartsAgain) {
    Record r;
    r.data.data["TournoiStep"] = 3;
    r.data.data["TournoiCurrentScore"] = 10;
    recordMatchEnd(r.progress, GameMode::Challenge, 5, 1);
    // The score grows by the margin times the step just won, here 4 * 3, so 10 becomes 22.
    EXPECT_EQ(r.progress.challengeScore(), 10 + 4 * 3);
    EXPECT_EQ(r.progress.challengeStep(), 4);
    // The best step is the one won, 3, and not step 4 that was opened. Losing at step 4 therefore
    // leaves it at 3 while the current step returns to 1.
    EXPECT_EQ(r.progress.challengeBestStep(0), 3);
    recordMatchEnd(r.progress, GameMode::Challenge, 2, 5);
    EXPECT_EQ(r.progress.challengeStep(), 1);
    EXPECT_EQ(r.progress.challengeBestStep(0), 3);
}

TEST(MatchRecords, NothingChangesBeforeASideHasFivePointsOrOnATutorialLevel) {
    Record r;
    r.data.data["TrainingScore1"] = 4;
    r.data.data["TrainingScore2"] = 3;
    // At 4-3 the match is still running, so the stored scores must survive. At 5-3 both go back to
    // 0 for the next match.
    recordMatchEnd(r.progress, GameMode::Training, 4, 3);
    EXPECT_EQ(r.progress.matchScore(GameMode::Training, 1), 4);
    recordMatchEnd(r.progress, GameMode::Training, 5, 3);
    EXPECT_EQ(r.progress.matchScore(GameMode::Training, 1), 0);
    EXPECT_EQ(r.progress.matchScore(GameMode::Training, 2), 0);

    // A negative level is a tutorial: even a 5-0 win opens no level and gives no stars.
    r.data.data["AventureLevelNow"] = -2;
    recordMatchEnd(r.progress, GameMode::Adventure, 5, 0);
    EXPECT_EQ(r.progress.adventureLevelMax(), 0);
    EXPECT_EQ(r.progress.starTotal(), 0);
}

// Seats 0 and 2 form the first side, 1 and 3 the second. A right DZ earns two points, but a wrong
// one gives the other side just one.
TEST(CallPoints, RightCallsScoreForTheCallerAndWrongOnesForTheOtherSide) {
    struct Case {
        int speaker;
        BubbleKind kind;
        bool right;
        SidePoints points;
    };
    const Case cases[] = {
        {0, BubbleKind::Z, true, {1, 0}},   {2, BubbleKind::DZ, true, {2, 0}},
        {0, BubbleKind::DZ, false, {0, 1}}, {0, BubbleKind::CZ, true, {1, 0}},
        {1, BubbleKind::CZ, true, {0, 1}},  {3, BubbleKind::DZ, true, {0, 2}},
        {1, BubbleKind::ZE, true, {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(callPoints(c.speaker, c.kind, c.right), c.points)
            << c.speaker << " " << code(c.kind);
}

TEST(RoundRules, ARoundSettlesOnceAndThePairCheatsOncePerMiddle) {
    SettleOnce settle;
    EXPECT_TRUE(settle.claim());
    EXPECT_FALSE(settle.claim());
    EXPECT_TRUE(settle.settled());

    CheatOncePerDeal cheating;
    // The two refused calls must not use up middle 1, or the third call would fail. Once granted,
    // the number is remembered, so only a new middle is due again.
    EXPECT_FALSE(cheating.due(false, true, 1)) << "a pair that does not cheat";
    EXPECT_FALSE(cheating.due(true, false, 1)) << "an opponent is frozen";
    EXPECT_TRUE(cheating.due(true, true, 1));
    EXPECT_FALSE(cheating.due(true, true, 1)) << "a second pass on the same middle";
    EXPECT_TRUE(cheating.due(true, true, 2));
    EXPECT_EQ(cheating.StepTriche, 2);
}

TEST(RoundRules, TheSecondTapSwapsAndTellsARearrangementApart) {
    struct Case {
        int first, second;
        bool rearranged;
    };
    // A swap counts as a rearrangement when both indices lie in the hand (0 to 3) or both in the
    // middle (16 to 19). The order of the taps makes no difference to that.
    for (Case c : {Case{1, 17, false}, Case{0, 3, true}, Case{16, 19, true}, Case{18, 2, false}}) {
        std::optional<int> selected;
        EXPECT_FALSE(tapCard(selected, c.first).has_value());
        EXPECT_EQ(selected, c.first);
        auto swap = tapCard(selected, c.second);
        ASSERT_TRUE(swap.has_value());
        EXPECT_EQ(swap->from, c.first);
        EXPECT_EQ(swap->to, c.second);
        EXPECT_EQ(swap->rearranged, c.rearranged) << c.first << "-" << c.second;
        // The second tap clears the selection, so the next tap starts a new pair of taps.
        EXPECT_FALSE(selected.has_value());
    }
    // Index 17 loses the selection because it is the selected one; with nothing selected there is
    // nothing to lose.
    EXPECT_TRUE(selectionLostBy(17, 17));
    EXPECT_FALSE(selectionLostBy(std::nullopt, 17));
}

}  // namespace
}  // namespace zibs
