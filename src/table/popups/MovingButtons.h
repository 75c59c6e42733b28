#pragma once

#include <string>

#include "engine/AnimationPlayer.h"

namespace zibs {

// The pulses that draw the eye to a button while a popup holds the table: whichever pulse
// was played last plays again each time it ends, until it is stopped or another is played.
class MovingButtons : public engine::AnimationPlayer {
  public:
    MovingButtons() : AnimationPlayer("MovingButtons") {}

    void _on_MovingButtons_animation_finished(const std::string& name);

    void ready() override;
};

}  // namespace zibs
