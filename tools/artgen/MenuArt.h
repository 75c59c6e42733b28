#pragma once

#include <vector>

#include "Jobs.h"

namespace artgen {

// The intro, the main menu, the lives popup and the information messages' pictures.
void addMenuArt(std::vector<Job>& jobs);

}  // namespace artgen
