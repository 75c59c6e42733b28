/*
 * Applies the progress rules directly to the record it is given and leaves saving to the caller.
 * On entry to the pre-match screen, enterPreMatch() clears matches that are over, after which
 * matchInProgress() decides between continuing and choosing. startMatch() and giveUp() then act on
 * that state. Levels, worlds and step scores count from 0, while challenge steps count from 1, so
 * step n has its scores at index n - 1.
 */
#include "menus/progress/Progression.h"

#include <cstdint>

namespace zibs::progression {

namespace {

// lastIndex is included, so clearing the whole ladder takes kSteps - 1.
void clearSteps(Progress& p, int lastIndex) {
    for (int i = 0; i <= lastIndex; ++i)
        for (int side : {1, 2}) p.setStepScore(side, i, 0);
}

// Only a higher value is written, so a damaged best stays in the record as it was.
void raiseBestScore(Progress& p, int c) {
    if (p.challengeScore() > p.challengeBestScore(c))
        p.setChallengeBestScore(c, p.challengeScore());
}

void raiseBests(Progress& p, int c) {
    raiseBestScore(p, c);
    if (p.challengeStep() > p.challengeBestStep(c)) p.setChallengeBestStep(c, p.challengeStep());
}

void enterChallenge(Progress& p) {
    int c = p.currentChallenge();
    // A step one past the last means the whole ladder was climbed. The best step is recorded
    // before the step returns to 1, or that result would be lost.
    if (p.challengeStep() == kSteps + 1) {
        p.setChallengeBestStep(c, kSteps + 1);
        p.setChallengeStep(1);
        clearSteps(p, kSteps - 1);
    }
    raiseBests(p, c);
    // Must follow raiseBests(): a finished challenge is already back at step 1 here but still
    // holds its score, which has to reach the best before it is zeroed.
    if (p.challengeStep() == 1) p.setChallengeScore(0);
    // A step where side 2 reached the winning score ends the challenge: its scores and those of
    // the steps below go to 0 and the ladder restarts.
    for (int i = 0; i < kSteps; ++i) {
        if (p.stepScore(2, i) < kWinningScore) continue;
        clearSteps(p, i);
        p.setChallengeStep(1);
    }
    if (matchInProgress(p, GameMode::Challenge)) p.setNextVariant(challengeVariant(c));
}

void enterTraining(Progress& p) {
    if (p.matchScore(GameMode::Training, 1) >= kWinningScore ||
        p.matchScore(GameMode::Training, 2) >= kWinningScore) {
        p.setMatchScore(GameMode::Training, 1, 0);
        p.setMatchScore(GameMode::Training, 2, 0);
        p.setTrainingOpponent(0);
    }
    p.setNextVariant(TableVariant::Classic);
}

void enterAdventure(Progress& p) {
    if (p.matchScore(GameMode::Adventure, 2) >= kWinningScore) {
        p.setMatchScore(GameMode::Adventure, 1, 0);
        p.setMatchScore(GameMode::Adventure, 2, 0);
    }
    if (matchInProgress(p, GameMode::Adventure)) p.setNextVariant(levelVariant(p.adventureLevel()));
}

}  // namespace

int worldOf(int level) {
    // Division truncates toward zero, so -3 / 10 would give 0 and put a tutorial level in the
    // first world; hence the separate case.
    return level < 0 ? -1 : level / kLevelsPerWorld;
}

LevelState levelState(int level, int levelMax) {
    // With levelMax 12, level 11 is won, 12 current and 13 locked. Tutorial levels count as won
    // whatever levelMax is.
    if (level < 0 || level < levelMax) return LevelState::Won;
    return level == levelMax ? LevelState::Current : LevelState::Locked;
}

int lastLevel(const Progress& p) {
    // Worlds count from 0: lastWorld() 2 gives 10 * 3 - 1 = 29.
    return kLevelsPerWorld * (p.lastWorld() + 1) - 1;
}

bool challengeUnlocked(int challenge, int levelMax) {
    return levelMax / kLevelsPerWorld > challenge;
}

int nextChallengeToUnlock(int levelMax) {
    return levelMax / kLevelsPerWorld;
}

bool trainingUnlocked(const Progress& p, int position) {
    return p.trainingUnlockLevel(position) <= p.adventureLevelMax();
}

int trainingStep(int position, int delta) {
    int count = kLastTrainingPosition + 1;
    // The remainder of a negative number is negative, so count is added before the second one:
    // from 0 with delta -1, -1 becomes 14.
    return ((position + delta) % count + count) % count;
}

TableVariant levelVariant(int level) {
    return tableVariant(worldOf(level));
}

TableVariant challengeVariant(int challenge) {
    return tableVariant(challenge);
}

bool matchInProgress(const Progress& p, GameMode mode) {
    if (mode == GameMode::Challenge)
        return p.challengeStep() > 1 || p.stepScore(1, 0) != 0 || p.stepScore(2, 0) != 0;
    // A match still at 0 to 0 counts as not started.
    return p.matchScore(mode, 1) != 0 || p.matchScore(mode, 2) != 0;
}

int challengeTotal(const Progress& p) {
    // Summed in 64 bits so that adding large bests does not overflow an int on the way.
    std::int64_t total = 0;
    for (int c = 0; c < p.challengeCount(); ++c) total += p.challengeBestScore(c);
    return static_cast<int>(total);
}

int stepPoints(const Progress& p, int step) {
    // `step` starts at 1. Step 3 at 5 to 2 gives (5 - 2) * 3 = 9.
    return (p.stepScore(1, step - 1) - p.stepScore(2, step - 1)) * step;
}

void enterPreMatch(Progress& p, GameMode mode) {
    switch (mode) {
        case GameMode::Training:
            enterTraining(p);
            break;
        case GameMode::Challenge:
            enterChallenge(p);
            break;
        case GameMode::Adventure:
            enterAdventure(p);
            break;
    }
}

void giveUp(Progress& p, GameMode mode) {
    if (mode == GameMode::Challenge) {
        int c = p.currentChallenge();
        clearSteps(p, kSteps - 1);
        p.setChallengeStep(1);
        // Has to come before the score is zeroed. The best step is not touched here;
        // enterChallenge() raises it when the screen is entered.
        raiseBestScore(p, c);
        p.setChallengeScore(0);
        return;
    }
    // The training opponent can stay as it is, since startMatch() replaces it once both scores are
    // 0.
    p.setMatchScore(mode, 1, 0);
    p.setMatchScore(mode, 2, 0);
}

int startMatch(Progress& p, GameMode mode, int shownPosition) {
    int pair = 0;
    switch (mode) {
        case GameMode::Training:
            // A match in progress goes on against the pair it started with, whatever
            // was played in between.
            if (!matchInProgress(p, mode)) p.setTrainingOpponent(p.trainingPair(shownPosition));
            pair = p.trainingOpponent();
            break;
        case GameMode::Challenge:
            pair = p.challengePair(p.currentChallenge(), p.challengeStep());
            break;
        case GameMode::Adventure:
            pair = p.levelPair(p.adventureLevel());
            break;
    }
    if (!p.firstRealGame() && p.adventureLevel() >= 0) p.setFirstRealGame(true);
    return pair;
}

std::string levelCaption(int level, const std::string& levelWord) {
    // The first level, -3, becomes Tut.1 and the last tutorial level, -1, becomes Tut.3.
    if (level < 0) return "Tut." + std::to_string(level + 4);
    return levelWord + " " + std::to_string(level + 1);
}

}  // namespace zibs::progression
