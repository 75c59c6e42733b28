/*
 * Turns a final score into record changes: the mode picks which records move, and the winning
 * margin sets both the challenge points and the adventure stars.
 */
#include "table/rules/MatchRecords.h"

#include <algorithm>

#include "table/rules/ChallengeScore.h"

namespace zibs {

namespace {

void challengeWon(Progress& p, int margin) {
    // Read once up front, because the points and the best step both belong to the step just won,
    // not the next one.
    int step = p.challengeStep();
    p.setChallengeScore(p.challengeScore() + challengePoints(margin, step));
    int challenge = p.currentChallenge();
    if (step > p.challengeBestStep(challenge)) p.setChallengeBestStep(challenge, step);
    p.setChallengeStep(step + 1);
}

void adventureWon(Progress& p, int margin) {
    int level = p.adventureLevel();
    if (level < 0) return;
    int stars = levelStarsFor(margin);
    if (p.levelStars(level) < stars) p.setLevelStars(level, stars);
    // Winning an earlier level again can raise its stars but opens nothing.
    if (p.adventureLevelMax() == level) {
        p.setAdventureLevelMax(level + 1);
        p.save();
    }
}

}  // namespace

int levelStarsFor(int margin) {
    return std::min(5, margin);
}

void recordMatchEnd(Progress& p, GameMode mode, int score1, int score2) {
    bool won = score1 >= kPointsToWin;
    // Side 1 is tested first, so a score can never count as both won and lost.
    bool lost = !won && score2 >= kPointsToWin;
    if (won && mode == GameMode::Challenge) challengeWon(p, score1 - score2);
    if (won && mode == GameMode::Adventure) adventureWon(p, score1 - score2);
    if (lost && mode == GameMode::Challenge) p.setChallengeStep(1);
    if ((won || lost) && mode != GameMode::Challenge) {
        p.setMatchScore(mode, 1, 0);
        p.setMatchScore(mode, 2, 0);
    }
}

}  // namespace zibs
