#pragma once

#include "Character.h"

namespace artgen {

constexpr int kPairCount = 15;

// The two opponents of a pair: seat 1 (left) and seat 3 (right).
Character opponent(int pair, int seat);
// The human's partner at the top of the table, and the human.
Character partner();
Character player();

}  // namespace artgen
