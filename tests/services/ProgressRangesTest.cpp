/*
 * Checks that Progress limits what it reads from a damaged or extreme record without altering the
 * record or its file. Each test puts values straight into the manager's data, bypassing any check,
 * and then reads them through Progress or the menu totals built on it. A value out of range is
 * also reported on the console, so output is captured around the reads.
 */
#include "services/Progress.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Storage.h"
#include "menus/progress/Progression.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "support/FreshRecord.h"

namespace zibs {
namespace {

using List = std::vector<int>;
using Json = nlohmann::ordered_json;

class ProgressRanges : public ::testing::Test, protected FreshRecord {
  protected:
    // Base classes are built before members, so data exists when p is set up. Tests change data
    // afterwards and p sees the new values.
    Progress p{data};
};

// One stored value and the reading expected from it. inRange tells that the value is returned as
// stored, in which case nothing may be printed.
struct Reading {
    const char* what;
    const char* key;
    Json stored;
    std::function<int(const Progress&)> read;
    int expected;
    bool inRange = false;
};

// Level l counts through all worlds in tens: level 10 is entry 0 of AventureStars1 and level 29 is
// entry 9 of AventureStars2.
int level(const Progress& p, int l) {
    return p.levelStars(l);
}

// Each stored value is read within its range; the record keeps what it held.
TEST_F(ProgressRanges, StoredValuesAreReadWithinTheirRange) {
    // Two kinds of correction appear. Amounts move to the nearest limit, such as 9 stars to 5 or
    // -4 to 0, while a step, challenge or current level that does not exist falls back to a start
    // value: step 99 reads as 1, challenge -1 as 0. Negative levels can be valid, so -3 stays.
    const Reading cases[] = {
        {"stars above 5", "AventureStars1", List{9, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         [](const Progress& r) { return level(r, 10); }, 5},
        {"stars at the limit", "AventureStars0", List{INT_MAX, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         [](const Progress& r) { return level(r, 0); }, 5},
        {"negative stars", "AventureStars0", List{-4, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         [](const Progress& r) { return level(r, 0); }, 0},
        {"stars in range", "AventureStars2", List{0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
         [](const Progress& r) { return level(r, 29); }, 3, true},
        {"best score at the limit", "ChallengeBestScore", List{INT_MAX, 0, 0},
         [](const Progress& r) { return r.challengeBestScore(0); }, kMaxChallengeScore},
        {"best score in range", "ChallengeBestScore", List{0, 0, 126},
         [](const Progress& r) { return r.challengeBestScore(2); }, 126, true},
        {"best step past a win", "ChallengeBestTour", List{0, 40, 0},
         [](const Progress& r) { return r.challengeBestStep(1); }, 7},
        {"running score at the limit", "TournoiCurrentScore", INT_MAX,
         [](const Progress& r) { return r.challengeScore(); }, kMaxChallengeScore},
        {"a step that is none", "TournoiStep", 99,
         [](const Progress& r) { return r.challengeStep(); }, 1},
        {"a won challenge", "TournoiStep", 7, [](const Progress& r) { return r.challengeStep(); },
         7, true},
        {"a challenge that is none", "CurrentChallenge", -1,
         [](const Progress& r) { return r.currentChallenge(); }, 0},
        {"a huge match score", "TrainingScore1", INT_MAX,
         [](const Progress& r) { return r.matchScore(GameMode::Training, 1); }, 6},
        {"a double call's 6", "AventureScore1", 6,
         [](const Progress& r) { return r.matchScore(GameMode::Adventure, 1); }, 6, true},
        {"a negative step score", "ChallengeScore2", List{INT_MIN, 0, 0, 0, 0, 0},
         [](const Progress& r) { return r.stepScore(2, 0); }, 0},
        {"a level past the map", "AventureLevelNow", INT_MAX,
         [](const Progress& r) { return r.adventureLevel(); }, 0},
        {"a tutorial level", "AventureLevelNow", -3,
         [](const Progress& r) { return r.adventureLevel(); }, -3, true},
        {"a last level won past the map", "AventureLevelMax", INT_MAX,
         [](const Progress& r) { return r.adventureLevelMax(); }, 30},
        {"an unlock level at the limit", "EntrainementApparition",
         List{0, 11, 1, 0, 3, 4, 14, 6, 15, 5, 7, 16, 8, 18, INT_MAX},
         [](const Progress& r) { return r.trainingUnlockLevel(14); }, 30},
        {"a last world at the limit", "AventureWorldMaxPossible", INT_MAX,
         [](const Progress& r) { return r.lastWorld(); }, kLastStoredWorld},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.what);
        // Folder, settings and manager are new for each case, so a bad value from one cannot add
        // messages to the next.
        TempDataDir caseDir;
        ConfigManager caseConfig;
        GameDataManager g(caseConfig, random);
        g.data[c.key] = c.stored;
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.read(Progress(g)), c.expected);
        std::string said = testing::internal::GetCapturedStdout();
        EXPECT_EQ(g.data[c.key], c.stored) << "reading changes nothing";
        // Silence and being in range must agree both ways: a corrected value has to be reported, a
        // good one must not be.
        EXPECT_EQ(said.empty(), c.inRange) << said;
    }
}

// Every level at the limit: the sums the menus show stay small and positive.
TEST_F(ProgressRanges, TotalsOfValuesAtTheLimitDoNotOverflow) {
    // Unlimited, adding just two of these entries would already overflow an int.
    for (int w = 0; w <= kLastStoredWorld; ++w)
        data.data["AventureStars" + std::to_string(w)] = List(10, INT_MAX);
    data.data["AventureWorldMaxPossible"] = INT_MAX;
    // One entry more than the three challenges: the total must ignore the fourth.
    data.data["ChallengeBestScore"] = List{INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    testing::internal::CaptureStdout();
    // Worlds 0 to 10 with ten levels each, every level cut to the star limit before it is added.
    EXPECT_EQ(p.starTotal(), 11 * 10 * kMaxStars);
    EXPECT_EQ(progression::challengeTotal(p), 3 * kMaxChallengeScore);
    // The last world is limited to 10, so its last level is 10 * 10 + 9 = 109.
    EXPECT_EQ(progression::lastLevel(p), 109);
    testing::internal::GetCapturedStdout();
}

// Reading a damaged record never saves: the file is only written when a screen changes it.
TEST_F(ProgressRanges, ReadingADamagedValueLeavesTheFileAsItWas) {
    // Saved on purpose, so the file holds the bad 99 and a corrected rewrite would show as a
    // difference.
    data.data["TournoiStep"] = 99;
    data.saveData();
    std::string before;
    ASSERT_TRUE(engine::readFile(data.file(), before));
    testing::internal::CaptureStdout();
    EXPECT_EQ(p.challengeStep(), 1);
    EXPECT_EQ(p.matchScore(GameMode::Challenge, 1), 0);
    testing::internal::GetCapturedStdout();
    std::string after;
    ASSERT_TRUE(engine::readFile(data.file(), after));
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace zibs
