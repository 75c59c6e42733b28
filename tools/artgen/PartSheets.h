#pragma once

#include <string>
#include <vector>

#include "Jobs.h"

namespace artgen {

// The opponents' figures as separate part pictures, drawn so that at the look tables'
// frames, positions, scales and rotations they make one whole face in each pose; pair 9's
// extra heads; the partner's parts.
void addFigureParts(std::vector<Job>& jobs);
// The partner's head sheet without the parts drawn apart: toward seat 1, facing, toward
// seat 3.
void paintPartnerHeadSheet(const Canvas& c);

// Where each part's drawing falls on the table in each pose, to keep the tables' values
// near the drawings (printed by `artgen --where`).
void printWhereParts();

}  // namespace artgen
