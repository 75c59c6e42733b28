#pragma once

#include <vector>

#include "Jobs.h"

namespace artgen {

// The tutorial's lesson popup and its buttons, the hint note, the well-done ribbon and the
// lesson menu button.
void addTutorialArt(std::vector<Job>& jobs);

}  // namespace artgen
