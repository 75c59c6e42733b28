#pragma once

namespace zibs {

class GameTable;

// The table variant: background, bomb, wandering cards, and the tutorial levels' buttons.
void applyTableMode(GameTable& t, int mode);
// Dresses and places the pair's two figures and their bodies and arms.
void dressFigures(GameTable& t, int pair);

}  // namespace zibs
