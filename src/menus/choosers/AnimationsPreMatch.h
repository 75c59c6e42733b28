#pragma once

#include "engine/AnimationPlayer.h"

namespace zibs {

// The pulse of the current level's tile on the Adventure map, rebuilt for the tile of the
// level to play; part of the pre-match screen, started and stopped by its map page.
class AnimationsPreMatch : public engine::AnimationPlayer {
  public:
    AnimationsPreMatch() { setName("Animations"); }

    // Rebuilds `MoveLevelNow` on the tile of `levelMax` and plays it, or stops it.
    void MoveLevelNow(int levelMax, bool shown);
    void _on_MoveLevelNow_animation_finished(const std::string& name);

    void ready() override;
};

}  // namespace zibs
