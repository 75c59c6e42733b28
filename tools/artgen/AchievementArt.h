#pragma once

#include <vector>

#include "Jobs.h"

namespace artgen {

// The achievements screen's chests (locked, and open for each track), their treasure and
// the sparkle.
void addAchievementArt(std::vector<Job>& jobs);

}  // namespace artgen
