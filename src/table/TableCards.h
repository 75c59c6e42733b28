#pragma once

namespace zibs {

class GameTable;

// The human's two-tap exchange on the eight card buttons (hand 0-3, middle 16-19).
void connectCardButtons(GameTable& t);
void _on_TouchButton_pressed(GameTable& t, int place);

}  // namespace zibs
