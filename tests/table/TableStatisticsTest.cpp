/*
 * Settles rounds by making a call directly on the table's bubble node, then reads the counters
 * back after a tenth of a second. Difficulty 1 counts on keys that start with F and difficulty 2
 * on the same keys without it. Calls by seats 0 and 2 count under keys ending in 1.
 */
#include <gtest/gtest.h>

#include <climits>

#include "support/TableFixture.h"
#include "table/calls/Bulle.h"
#include "table/round/GameTable.h"
#include "table/round/TableNodes.h"

// The real table moves the statistics when it settles a round, on the track of the
// difficulty being played.
namespace zibs {
namespace {

TEST(TableStatistics, ASettledRoundCountsOnTheTrackOfTheDifficulty) {
    struct Case {
        int difficulte;
        const char* zibs;
        const char* rounds;
        const char* theirZibs;
    };
    for (Case c : {Case{1, "FZibs1", "FManche1", "FZibs2"}, Case{2, "Zibs1", "Manche1", "Zibs2"}}) {
        SCOPED_TRACE(c.difficulte);
        TableFixture f;
        f.config().difficulte = c.difficulte;
        f.openAndStart();
        f.table().nodes().bulle->bulle(2, BubbleKind::Z, true, true);
        f.run(0.1);
        EXPECT_EQ(f.data().whole(c.zibs), 1);
        EXPECT_EQ(f.data().whole(c.rounds), 1);
        // A call after the settlement changes nothing.
        f.table().nodes().bulle->bulle(1, BubbleKind::Z, true, true);
        // Seat 1 plays for the other side, so its call would have shown up here.
        EXPECT_EQ(f.data().whole(c.theirZibs), 0);
    }
}

TEST(TableStatistics, AWinningRoundEndsTheMatchInTheStatistics) {
    TableFixture f;
    // One more point makes 5, which ends the match.
    f.data().data["TrainingScore1"] = 4;
    f.data().data["TrainingScore2"] = 2;
    f.openAndStart();
    f.table().nodes().bulle->bulle(0, BubbleKind::CZ, true, true);
    f.run(0.1);
    EXPECT_EQ(f.data().whole("FPartie1"), 1);
    EXPECT_EQ(f.data().whole("FVictoireDeSuite"), 1);
    EXPECT_EQ(f.data().whole("FContreZibs1"), 1);
}

TEST(TableStatistics, ACountAtTheIntegerLimitStaysThere) {
    TableFixture f;
    f.data().data["FZibs1"] = INT_MAX;
    // This neighbour moves from 41 to 42, which proves that the round was settled and that the
    // full counter was held at its limit, not just skipped.
    f.data().data["FManche1"] = 41;
    f.openAndStart();
    f.table().nodes().bulle->bulle(2, BubbleKind::Z, true, true);
    f.run(0.1);
    EXPECT_EQ(f.data().whole("FZibs1"), INT_MAX);
    EXPECT_EQ(f.data().whole("FManche1"), 42);
}

}  // namespace
}  // namespace zibs
