#pragma once

namespace engine {
class AnimationPlayer;
}

namespace zibs {

class RoundTable;

// The human's two-tap exchange on the eight card buttons (hand 0-3, middle 16-19), on any
// round table. The middle's flights to the stock and back in tell the buttons when the
// middle is away.
void connectCardButtons(RoundTable& t, engine::AnimationPlayer& toSide,
                        engine::AnimationPlayer& toMiddle);
void _on_TouchButton_pressed(RoundTable& t, int place);

}  // namespace zibs
