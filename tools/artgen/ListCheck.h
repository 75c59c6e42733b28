// Holds artgen's jobs to the list of pictures in data/assets/pictures.txt before anything
// is drawn, so a picture added in one place only stops the build; used by artgen's main.
#pragma once

#include <ostream>
#include <vector>

#include "Jobs.h"

namespace artgen {

// Reports each listed picture that no job draws, each drawn picture that is not listed and
// each picture drawn twice; true when there is none.
bool jobsMatchList(const std::vector<Job>& jobs, std::ostream& err);

}  // namespace artgen
