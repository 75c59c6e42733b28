#pragma once

#include "services/Progress.h"

namespace zibs {

class GameTable;

// The table variant: background, bomb, wandering cards, and the tutorial levels' buttons.
void applyTableMode(GameTable& t, TableVariant variant);
// Dresses and places the pair's two figures and their bodies and arms.
void dressFigures(GameTable& t, int pair);

}  // namespace zibs
