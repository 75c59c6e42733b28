#pragma once

// The rules of the three modes' progress: what is unlocked, which pair and table variant a
// choice gives, and the upkeep of the records when the pre-match screen is entered. Pure
// rules over the typed record; the pre-match screen applies them and saves.

#include <string>

#include "services/Progress.h"
#include "table/rules/ChallengeScore.h"
#include "table/rules/MatchRecords.h"

namespace zibs::progression {

inline constexpr int kLevelsPerWorld = 10;
inline constexpr int kSteps = kChallengeSteps;
inline constexpr int kFirstLevel = -3;
inline constexpr int kLastTrainingPosition = 14;
// A side that reaches this many points has won the match.
inline constexpr int kWinningScore = kPointsToWin;

enum class LevelState { Won, Current, Locked };

// The map page of a level: -1 for the tutorial levels, else its world.
int worldOf(int level);
LevelState levelState(int level, int levelMax);
int lastLevel(const Progress& p);
// Challenge c opens once the last level of world c is won.
bool challengeUnlocked(int challenge, int levelMax);
int nextChallengeToUnlock(int levelMax);
bool trainingUnlocked(const Progress& p, int position);
// The Training list cycles: one before 0 is 14 and one after 14 is 0.
int trainingStep(int position, int delta);

TableVariant levelVariant(int level);
TableVariant challengeVariant(int challenge);

bool matchInProgress(const Progress& p, GameMode mode);
int challengeTotal(const Progress& p);
// Points of a challenge step in the recaps: the step's margin times its number.
int stepPoints(const Progress& p, int step);

// Clears what a finished match left behind, raises the challenge's bests and sets the
// variant of the next table. Does not save.
void enterPreMatch(Progress& p, GameMode mode);
// The player gave up the mode's match in progress. Does not save.
void giveUp(Progress& p, GameMode mode);
// The pair of the next table when play is pressed; `shownPosition` is the Training list
// position on screen. Also records the first real game. Does not save.
int startMatch(Progress& p, GameMode mode, int shownPosition);

// A level as the map and the details name it: "Tut.1" or "<Niveau> 12".
std::string levelCaption(int level, const std::string& levelWord);

}  // namespace zibs::progression
