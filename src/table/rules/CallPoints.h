#pragma once

#include "table/rules/BubbleKind.h"

namespace zibs {

struct SidePoints {
    int side1 = 0;
    int side2 = 0;
    bool operator==(const SidePoints&) const = default;
};

// The points a settled call gives: a right plain or counter call 1, a right double call 2,
// a wrong call of the human's side 1 to the opponents. The opponents' calls and the bomb
// always score for them.
SidePoints callPoints(int speaker, BubbleKind kind, bool right);

}  // namespace zibs
