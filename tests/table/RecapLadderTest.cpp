#include "table/popups/RecapLadder.h"

#include <gtest/gtest.h>

namespace zibs {
namespace {

TEST(RecapLadder, HeadPictureAndSizeOfEachPair) {
    const char* pictures[] = {"0", "2", "3",  "5",  "1",  "6",  "4", "7",
                              "8", "9", "10", "11", "12", "13", "14"};
    for (int pair = 0; pair < 15; ++pair) EXPECT_EQ(PersoNumber(pair), pictures[pair]) << pair;
    const double scales[] = {0.35, 0.3, 0.3, 0.4, 0.3, 0.4, 0.25, 0.35, 0.6, 0.35, 0.35, 0.35};
    for (int n = 0; n < 12; ++n) EXPECT_DOUBLE_EQ(Scale(n), scales[n]) << n;
}

LadderScores scores(std::array<int, 6> side1, std::array<int, 6> side2) {
    return {0, {8, 11, 0, 2, 1, 12}, side1, side2};
}

// The challenge at step 3 after steps 1 and 2 won 5-2 and 5-4: the ladder of the
// pre-match screen, the step to play plain and without points.
TEST(RecapLadder, StepsBeforeTheSplitScoreAndStepsAfterAreSilhouettes) {
    auto rows = ladderRows(scores({5, 5, 1, 0, 0, 0}, {2, 4, 3, 0, 0, 0}), 3);
    EXPECT_EQ(rows[0].points, "3");
    EXPECT_EQ(rows[1].points, "2");
    EXPECT_EQ(rows[2].points, "");
    EXPECT_FALSE(rows[2].silhouette);
    EXPECT_EQ(rows[2].scoreNous, 2);
    EXPECT_EQ(rows[2].scoreEux, 6);
    EXPECT_EQ(rows[2].nousFrame, 0);
    EXPECT_EQ(rows[2].euxFrame, 5);
    for (int k = 3; k < 6; ++k) {
        EXPECT_TRUE(rows[k].silhouette) << k;
        EXPECT_EQ(rows[k].nousFrame, 1) << k;
        EXPECT_EQ(rows[k].euxFrame, 4) << k;
        EXPECT_EQ(rows[k].points, "") << k;
    }
    // Pair 8 has its own picture; pair 1 of step 5 is drawn as picture 2 at 0.3.
    EXPECT_EQ(rows[0].head, "image/Tournoi8-Head.png");
    EXPECT_DOUBLE_EQ(rows[0].headScale, 0.6);
    EXPECT_EQ(rows[4].head, "image/Tournoi2-Head.png");
    EXPECT_DOUBLE_EQ(rows[4].headScale, 0.3);
}

// On the table the step just played is the last scored one; its points show only when it
// was won.
TEST(RecapLadder, TheTableShowsTheStepJustPlayed) {
    auto won = scores({5, 5, 5, 0, 0, 0}, {2, 4, 1, 0, 0, 0});
    EXPECT_EQ(playedRang(won), 3);
    auto rows = tableLadder(won);
    EXPECT_EQ(rows[2].points, "12");
    EXPECT_EQ(rows[2].nousFrame, 2);
    EXPECT_FALSE(rows[2].silhouette);
    EXPECT_TRUE(rows[3].silhouette);

    auto lost = scores({5, 5, 2, 0, 0, 0}, {2, 4, 5, 0, 0, 0});
    rows = tableLadder(lost);
    EXPECT_EQ(rows[1].points, "2");
    EXPECT_EQ(rows[2].points, "");
    EXPECT_EQ(rows[2].nousFrame, 0);
    for (int k = 3; k < 6; ++k) EXPECT_TRUE(rows[k].silhouette) << k;
}

}  // namespace
}  // namespace zibs
