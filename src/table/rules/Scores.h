#pragma once

#include <string>

namespace zibs {

class GameDataManager;

// A match is won by the side that reaches this many points; no setting changes it.
inline constexpr int kPointsToWin = 5;

// Save key of a side's match counter in Training (mode 0) or Adventure (mode 2); the
// Challenge keeps lists instead (`ChallengeScore1`, `ChallengeScore2`).
std::string matchScoreKey(int mode, int side);

// All stars won, from world 0 up to the last world of the adventure.
int adventureStarTotal(const GameDataManager& g);

}  // namespace zibs
