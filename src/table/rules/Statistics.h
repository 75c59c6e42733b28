#pragma once

// The statistics the achievements read, moved at the game's events on the table: a
// settled round and the match it may end, and the human's sign. Rules over the save
// record, on the track of the difficulty being played; the callers save.
#include "services/Progress.h"
#include "table/rules/BubbleKind.h"

namespace zibs {

class GameDataManager;

struct SettledRound {
    int speaker = 0;  // 0 the human, 1 to 3 the computer seats
    BubbleKind kind = BubbleKind::Z;
    bool right = false;
    int points1 = 0;  // the points the call gave each side
    int points2 = 0;
    int score1 = 0;  // the match score once they are counted
    int score2 = 0;
    GameMode mode = GameMode::Training;
};

// Before the match records move on: the challenge's step is still the one just played.
void recordSettledRound(GameDataManager& g, int difficulte, const SettledRound& round);
// The human made the sign in the round being played.
void recordHumanSign(GameDataManager& g);

}  // namespace zibs
