#pragma once

#include "services/Progress.h"

namespace zibs {

// A match is won by the side that reaches this many points; no setting changes it.
inline constexpr int kPointsToWin = 5;

// The best stars of an adventure level: the margin of the won match, at most five.
int levelStarsFor(int margin);

// What the end of a match writes to the records of its mode, once a side has reached
// kPointsToWin: the challenge moves on a step (or back to the first when lost) and keeps
// its best step and running score; the adventure keeps the level's best stars and opens
// the next level; Training and Adventure clear their counters for the next match.
// Scores below kPointsToWin change nothing.
void recordMatchEnd(Progress& p, GameMode mode, int score1, int score2);

}  // namespace zibs
