#pragma once

// The boosters' pictures at the table and on the wheel: the three booster buttons, the
// freeze's snow, frost and ice, the crystal ball, and the wheel with its twelve sectors.

#include <vector>

#include "Jobs.h"

namespace artgen {

void addBoosterArt(std::vector<Job>& jobs);
void addWheelArt(std::vector<Job>& jobs);

}  // namespace artgen
