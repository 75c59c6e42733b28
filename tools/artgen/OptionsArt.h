#pragma once

#include <vector>

#include "Jobs.h"

namespace artgen {

// The options screen's language flags.
void addOptionsArt(std::vector<Job>& jobs);

}  // namespace artgen
