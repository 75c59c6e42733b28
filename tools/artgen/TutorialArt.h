#pragma once

#include <vector>

#include "Jobs.h"

namespace artgen {

// The tutorial's lesson popup and its buttons, the hint note, the well-done ribbon, the
// lesson menu button, and its figures' head sheets in the lessons' frame order (made from
// the figure jobs already in `jobs`).
void addTutorialArt(std::vector<Job>& jobs);

}  // namespace artgen
