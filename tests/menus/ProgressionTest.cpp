/*
 * Checks the progression rules: which training pairs, levels and challenges are open, which pair
 * and variant a choice plays, and what a finished or abandoned match leaves behind. The tests
 * prepare a record, either through Progress or by writing its keys directly, then call startMatch,
 * enterPreMatch or giveUp and read the same record back. The challenge tests add helpers that
 * write what a won or lost step leaves, because no table runs here. enterPreMatch does the upkeep,
 * so the scores of a finished match stay in the record until it is called.
 */
#include "menus/progress/Progression.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/SaveKeys.h"
#include "support/TempDataDir.h"

namespace zibs {
namespace {

using namespace progression;
using List = std::vector<int>;

// A fresh record, as a new player has it.
class ProgressionTest : public ::testing::Test {
  protected:
    // Writes straight into the record's JSON without going through Progress, so a test can put any
    // state there. Progress sees it at once because p works on the same data.
    void set(std::string_view key, nlohmann::ordered_json v) { data.data[std::string(key)] = v; }
    int whole(std::string_view key) const { return data.whole(key); }
    List list(std::string_view key) const { return data.data[std::string(key)].get<List>(); }

    // The order of declaration matters: members are built from top to bottom, so config and random
    // exist before data takes them, and data before p.
    TempDataDir dir;
    ConfigManager config;
    engine::Random random;
    GameDataManager data{config, random};
    Progress p{data};
};

TEST_F(ProgressionTest, FreshRecordUnlocksTwoTrainingPairsAndNoChallenge) {
    std::vector<int> open;
    for (int pos = 0; pos <= kLastTrainingPosition; ++pos)
        if (trainingUnlocked(p, pos)) open.push_back(pos);
    // Positions are not pair numbers: position 0 plays pair 8 and position 3 plays pair 0.
    EXPECT_EQ(open, (List{0, 3}));
    EXPECT_EQ(p.trainingPair(0), 8);
    EXPECT_EQ(p.trainingPair(3), 0);
    EXPECT_FALSE(challengeUnlocked(0, p.adventureLevelMax()));
    EXPECT_EQ(nextChallengeToUnlock(p.adventureLevelMax()), 0);
    EXPECT_EQ(levelState(0, p.adventureLevelMax()), LevelState::Current);
    EXPECT_FALSE(p.firstRealGame());
}

// levelMax is the level now to be won, so everything below it is won. At 10, levels 0 to 9 are won
// and the first challenge is open; position 1 opens only at 11, once level 10 is won too.
TEST_F(ProgressionTest, UnlocksFollowTheLastLevelWon) {
    struct Case {
        int levelMax;
        List lockedTraining;
        int challengesOpen;
    };
    const Case cases[] = {
        {10, {1, 6, 8, 11, 13}, 1}, {11, {6, 8, 11, 13}, 1}, {19, {}, 1}, {20, {}, 2}, {30, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelMax);
        p.setAdventureLevelMax(c.levelMax);
        List locked;
        for (int pos = 0; pos <= kLastTrainingPosition; ++pos)
            if (!trainingUnlocked(p, pos)) locked.push_back(pos);
        EXPECT_EQ(locked, c.lockedTraining);
        int open = 0;
        for (int ch = 0; ch < 3; ++ch) open += challengeUnlocked(ch, c.levelMax);
        EXPECT_EQ(open, c.challengesOpen);
        // Challenges open in order, so the number open is also the index of the next one. With all
        // three open the result is 3, one past the last index, which callers must not use as a
        // challenge.
        EXPECT_EQ(nextChallengeToUnlock(c.levelMax), c.challengesOpen);
    }
}

TEST_F(ProgressionTest, LevelStatesAroundTheCurrentLevel) {
    struct Case {
        int level, levelMax;
        LevelState state;
    };
    // Tutorial levels are negative, so they count as won even when levelMax is 0. A levelMax of 30
    // is one past the last level and makes level 29 won.
    const Case cases[] = {{-3, 0, LevelState::Won},    {-1, 0, LevelState::Won},
                          {0, 0, LevelState::Current}, {1, 0, LevelState::Locked},
                          {9, 10, LevelState::Won},    {10, 10, LevelState::Current},
                          {29, 30, LevelState::Won},   {29, 28, LevelState::Locked}};
    for (const Case& c : cases)
        EXPECT_EQ(levelState(c.level, c.levelMax), c.state) << c.level << " of " << c.levelMax;
}

TEST_F(ProgressionTest, EachChoiceGivesItsPairAndVariant) {
    struct Case {
        int level, pair;
        TableVariant variant;
    };
    // The variant follows the level, not the pair: levels -3 and 0 both play pair 8, but only the
    // first is a tutorial table.
    const Case levels[] = {
        {-3, 8, TableVariant::TutorialLevel},  {-2, 0, TableVariant::TutorialLevel},
        {-1, 11, TableVariant::TutorialLevel}, {0, 8, TableVariant::Classic},
        {9, 14, TableVariant::Classic},        {11, 10, TableVariant::Explosive},
        {24, 12, TableVariant::MovingCards},   {29, 14, TableVariant::MovingCards}};
    for (const Case& c : levels) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(p.levelPair(c.level), c.pair);
        EXPECT_EQ(levelVariant(c.level), c.variant);
    }
    // Challenges count from 0 but steps from 1, so (1, 6) is the last step of the second
    // challenge.
    EXPECT_EQ(p.challengePair(0, 1), 8);
    EXPECT_EQ(p.challengePair(1, 6), 11);
    EXPECT_EQ(p.challengePair(2, 4), 3);
    EXPECT_EQ(challengeVariant(2), TableVariant::MovingCards);
    EXPECT_EQ(p.trainingPair(14), 14);
    // Position 13 needs level 18 won, which is why it is still locked at a levelMax of 11 and open
    // at 19.
    EXPECT_EQ(p.trainingUnlockLevel(13), 18);
}

TEST_F(ProgressionTest, StartingAMatchStoresThePairOfTheChoice) {
    // Training: the shown position when nothing is in progress...
    EXPECT_EQ(startMatch(p, GameMode::Training, 3), 0);
    EXPECT_EQ(p.trainingOpponent(), 0);
    EXPECT_EQ(startMatch(p, GameMode::Training, 0), 8);
    EXPECT_EQ(p.trainingOpponent(), 8);
    // ...the match's own pair once one is in progress, whatever position is shown.
    p.setMatchScore(GameMode::Training, 1, 2);
    // A score of 2 for side 1 is enough to put the match in progress. Position 3 alone would give
    // pair 0, as above, so the 8 can only be the stored opponent.
    EXPECT_EQ(startMatch(p, GameMode::Training, 3), 8);

    set(keys::CurrentChallenge, 1);
    p.setChallengeStep(3);
    // Outside training the position argument plays no part: challenge 1 at step 3 gives 12, and
    // adventure level -2 gives 0.
    EXPECT_EQ(startMatch(p, GameMode::Challenge, 0), 12);
    p.setAdventureLevel(-2);
    EXPECT_EQ(startMatch(p, GameMode::Adventure, 0), 0);
}

TEST_F(ProgressionTest, FirstRealGameOnlyFromARealLevel) {
    p.setAdventureLevel(-1);
    startMatch(p, GameMode::Adventure, 0);
    EXPECT_FALSE(p.firstRealGame());
    p.setAdventureLevel(0);
    // The match started is a training one, yet the flag comes on: what counts is that the
    // adventure level has reached 0, not the mode being played.
    startMatch(p, GameMode::Training, 0);
    EXPECT_TRUE(p.firstRealGame());
    // Going back to a tutorial level must not take the flag away again.
    p.setAdventureLevel(-3);
    startMatch(p, GameMode::Adventure, 0);
    EXPECT_TRUE(p.firstRealGame());
}

TEST_F(ProgressionTest, TrainingUpkeepClearsOnlyAFinishedMatch) {
    struct Case {
        int score1, score2;
        bool cleared;
    };
    // A match is finished as soon as either side has 5, whatever the margin: 5-3 and 1-5 are
    // cleared, while 4-4 goes on. A 0-0 record keeps its opponent, since only a finished match
    // resets it.
    const Case cases[] = {{2, 1, false}, {4, 4, false}, {5, 3, true}, {1, 5, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score1 << "-" << c.score2);
        set(keys::TrainingScore1, c.score1);
        set(keys::TrainingScore2, c.score2);
        set(keys::AdversaireTraining, 12);
        set(keys::CurrentMode, 2);
        enterPreMatch(p, GameMode::Training);
        EXPECT_EQ(whole(keys::TrainingScore1), c.cleared ? 0 : c.score1);
        EXPECT_EQ(whole(keys::TrainingScore2), c.cleared ? 0 : c.score2);
        EXPECT_EQ(p.trainingOpponent(), c.cleared ? 0 : 12);
        // The mode was set to 2 beforehand, so a 0 here shows that the upkeep wrote it, for
        // running and finished matches alike.
        EXPECT_EQ(whole(keys::CurrentMode), 0);
    }
}

TEST_F(ProgressionTest, AdventureUpkeepClearsALostMatchAndSetsTheLevelsVariant) {
    struct Case {
        int level, score1, score2;
        bool inProgress;
        int mode;  // 9: left as it was
    };
    // The mode is written only while a match is in progress: level 12 gives 1 and level -2 gives
    // -1. The lost 3-5 is cleared first, so it leaves the 9 alone just as 0-0 does.
    const Case cases[] = {
        {12, 2, 3, true, 1}, {-2, 1, 0, true, -1}, {25, 3, 5, false, 9}, {5, 0, 0, false, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        p.setAdventureLevel(c.level);
        set(keys::AventureScore1, c.score1);
        set(keys::AventureScore2, c.score2);
        set(keys::CurrentMode, 9);
        enterPreMatch(p, GameMode::Adventure);
        EXPECT_EQ(matchInProgress(p, GameMode::Adventure), c.inProgress);
        EXPECT_EQ(whole(keys::CurrentMode), c.mode);
    }
}

// A challenge's records after its matches, as the table leaves them.
class ChallengeRoad : public ProgressionTest {
  protected:
    // Steps count from 1 and the score lists from 0, hence step - 1. A win earns its margin times
    // the step, so a margin of 3 at step 3 adds 9. After the sixth step the current step is 7,
    // past the lists' end, until the upkeep puts it back to 1.
    void winStep(int step, int margin) {
        p.setStepScore(1, step - 1, kWinningScore);
        p.setStepScore(2, step - 1, kWinningScore - margin);
        p.setChallengeScore(p.challengeScore() + margin * step);
        p.setChallengeBestStep(c(), std::max(p.challengeBestStep(c()), step));
        p.setChallengeStep(step + 1);
    }
    // Only the step goes back to 1; the points and the step scores stay, so the upkeep has to bank
    // the first and clear the second.
    void loseStep(int step, int side1) {
        p.setStepScore(1, step - 1, side1);
        p.setStepScore(2, step - 1, kWinningScore);
        p.setChallengeStep(1);
    }
    int c() const { return p.currentChallenge(); }
};

TEST_F(ChallengeRoad, SixStepsToTheFinalAndTheNextVisitStartsAfresh) {
    set(keys::CurrentChallenge, 1);
    for (int step = 1; step <= kSteps; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(startMatch(p, GameMode::Challenge, 0), p.challengePair(1, step));
        winStep(step, 5);
        EXPECT_EQ(stepPoints(p, step), 5 * step);
        // A visit between two steps keeps the challenge and raises the best score.
        enterPreMatch(p, GameMode::Challenge);
        // The last round is left out because the upkeep after a won final resets the step and
        // score compared here.
        if (step < kSteps) {
            EXPECT_EQ(p.challengeStep(), step + 1);
            EXPECT_EQ(p.challengeBestScore(1), p.challengeScore());
            EXPECT_EQ(whole(keys::CurrentMode), 1);
        }
    }
    // The won final: the record is ready for a new challenge.
    EXPECT_EQ(p.challengeBestScore(1), 105);
    // winStep writes 6 at most, so the 7 comes from the code under test and tells a won final from
    // one merely reached. The 105 above is 5 times 1+2+3+4+5+6.
    EXPECT_EQ(p.challengeBestStep(1), 7);
    EXPECT_EQ(p.challengeStep(), 1);
    EXPECT_EQ(p.challengeScore(), 0);
    // The parentheses matter: List(6, 0) is six zeros, while List{6, 0} would be the two numbers 6
    // and 0.
    EXPECT_EQ(list(keys::ChallengeScore1), List(6, 0));
    EXPECT_EQ(list(keys::ChallengeScore2), List(6, 0));
    EXPECT_FALSE(matchInProgress(p, GameMode::Challenge));
    // The next table reads step 1's counters, not an entry past the six steps.
    EXPECT_EQ(p.matchScore(GameMode::Challenge, 1), 0);
}

TEST_F(ChallengeRoad, ALostStepLeavesNoOldScoreForTheNextTable) {
    winStep(1, 2);
    winStep(2, 1);
    winStep(3, 3);
    loseStep(4, 3);
    p.setStepScore(1, 4, 4);  // a stale entry beyond the lost step stays as it is
    enterPreMatch(p, GameMode::Challenge);
    // Margins 2, 1 and 3 at steps 1, 2 and 3 give 2, 2 and 9; the lost fourth step adds nothing.
    EXPECT_EQ(p.challengeBestScore(0), 2 + 2 + 9);
    EXPECT_EQ(p.challengeBestStep(0), 3);
    EXPECT_EQ(p.challengeStep(), 1);
    EXPECT_EQ(p.challengeScore(), 0);
    // Entries 0 to 3 belong to the steps played and are zeroed, including the 3 from the lost
    // step. Clearing stops there, so the 4 at index 4 survives.
    EXPECT_EQ(list(keys::ChallengeScore1), (List{0, 0, 0, 0, 4, 0}));
    EXPECT_EQ(list(keys::ChallengeScore2), List(6, 0));
    EXPECT_EQ(p.matchScore(GameMode::Challenge, 1), 0);
    EXPECT_EQ(p.matchScore(GameMode::Challenge, 2), 0);
}

TEST_F(ChallengeRoad, BestsOnlyRise) {
    p.setChallengeBestScore(0, 40);
    p.setChallengeBestStep(0, 7);
    winStep(1, 5);
    enterPreMatch(p, GameMode::Challenge);
    EXPECT_EQ(p.challengeBestScore(0), 40);
    EXPECT_EQ(p.challengeBestStep(0), 7);
    // The challenge goes on at step 2, so its running score of 5 is kept although it is below the
    // best.
    EXPECT_EQ(p.challengeScore(), 5);
}

TEST_F(ChallengeRoad, GivingUpClearsTheChallengeAndKeepsItsBests) {
    winStep(1, 4);
    winStep(2, 3);
    p.setStepScore(1, 2, 2);
    giveUp(p, GameMode::Challenge);
    EXPECT_EQ(p.challengeStep(), 1);
    EXPECT_EQ(p.challengeScore(), 0);
    // The points are 4 × 1 + 3 × 2 = 10. No visit came between the steps, so giveUp itself must
    // raise the best score before it clears the running one. The unfinished third step counts for
    // nothing.
    EXPECT_EQ(p.challengeBestScore(0), 10);
    EXPECT_EQ(p.challengeBestStep(0), 2);
    EXPECT_EQ(list(keys::ChallengeScore1), List(6, 0));
    EXPECT_FALSE(matchInProgress(p, GameMode::Challenge));

    for (GameMode m : {GameMode::Training, GameMode::Adventure}) {
        p.setMatchScore(m, 1, 3);
        p.setMatchScore(m, 2, 1);
        giveUp(p, m);
        EXPECT_FALSE(matchInProgress(p, m));
    }
}

TEST_F(ProgressionTest, TotalsCaptionsAndTheTrainingWrap) {
    set(keys::ChallengeBestScore, List{10, 25, 3});
    EXPECT_EQ(challengeTotal(p), 38);
    EXPECT_EQ(levelCaption(-3, "Lvl"), "Tut.1");
    EXPECT_EQ(levelCaption(-1, "Lvl"), "Tut.3");
    EXPECT_EQ(levelCaption(11, "Lvl"), "Lvl 12");
    // Positions wrap around at both ends of 0 to 14.
    EXPECT_EQ(trainingStep(0, -1), 14);
    EXPECT_EQ(trainingStep(14, 1), 0);
    EXPECT_EQ(trainingStep(6, 1), 7);
    EXPECT_EQ(lastLevel(p), 29);
    // Tutorial levels have a world of their own: dividing -1 by ten would truncate to 0, the world
    // of the first real levels.
    EXPECT_EQ(worldOf(-1), -1);
    EXPECT_EQ(worldOf(10), 1);
}

}  // namespace
}  // namespace zibs
