#pragma once

#include "engine/AnimationPlayer.h"

namespace zibs {

// The bomb's explosion: its scene animation "ExplosionMode" shows the explosion sprite, and
// the bang sounds the moment that sprite appears.
class ExplosionMode : public engine::AnimationPlayer {
  public:
    ExplosionMode() : AnimationPlayer("ExplosionMode") {}

    void _on_ExplosionBombe2_visibility_changed();

    void ready() override;

  private:
    engine::Node* bomb_ = nullptr;
};

}  // namespace zibs
