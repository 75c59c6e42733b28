#pragma once

// The achievements as pure rules over the save record: which statistic each one reads,
// when it is met, the progress shown while it is locked, and how its text is laid out in
// the unlock popup. Read by the achievements screen; owns nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/StatKeys.h"

namespace zibs {

class GameDataManager;

namespace achievements {

inline constexpr int kFlagCount = stats::kAchievements;
// Numbered 1 to 14 and 16 to 28: there is no achievement 15.
std::vector<int> numbers();
bool exists(int n);

// The key of a statistic on a track: Normal's carries the prefix "F".
using stats::key;

struct Progress {
    int value = 0;
    int target = 0;
};

// Whether achievement n's condition holds; a missing statistic counts as 0 or false.
bool met(const GameDataManager& g, Track track, int n);
// The value and target shown while n is locked, for the achievements that have one.
std::optional<Progress> progress(const GameDataManager& g, Track track, int n);

bool unlocked(const GameDataManager& g, Track track, int n);
int unlockedCount(const GameDataManager& g, Track track);

struct PopupText {
    std::string title;
    std::string description;  // lines cut at 28 characters, each but the last ending in \n
};
// "Title: description": the title before the first colon, the description after it and
// its blank, cut into lines of at most 28 characters.
PopupText popupText(std::string_view text);
std::string wrap28(std::string_view text);

}  // namespace achievements
}  // namespace zibs
