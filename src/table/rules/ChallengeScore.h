#pragma once

// The ladder's length, kChallengeSteps, belongs to the progress record.
#include "services/Progress.h"

namespace zibs {

// A won challenge match adds its margin times its step to the challenge's running score.
constexpr int challengePoints(int margin, int step) {
    return margin * step;
}

// The running score as it stood before the match of `step` was won by `margin`.
constexpr int challengeScoreBefore(int scoreNow, int margin, int step) {
    return scoreNow - challengePoints(margin, step);
}

}  // namespace zibs
