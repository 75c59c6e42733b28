#pragma once

// The in-match menu's pictures: its panel, its tabs, the sign toggles' card and the
// table's menu button. Drawn by artgen in the table's style.

#include <vector>

#include "Jobs.h"

namespace artgen {

void addInMatchArt(std::vector<Job>& jobs);

}  // namespace artgen
