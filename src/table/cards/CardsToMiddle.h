#pragma once

#include "engine/AnimationPlayer.h"

namespace zibs {

// Brings the middle cards in from the stock pile: its "ToMiddle" comes with the scene and is
// played backwards, ending with each card on its slot. It needs nothing of its own; the
// middle cards listen for its end to start wandering.
class CardsToMiddle : public engine::AnimationPlayer {
  public:
    CardsToMiddle() : AnimationPlayer("CardsToMiddle") {}

    static constexpr const char* kToMiddle = "ToMiddle";
};

}  // namespace zibs
