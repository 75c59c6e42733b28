#pragma once

#include <array>

#include "engine/AnimationPlayer.h"

namespace zibs {

// Sends the four middle cards to the bottom of the stock pile, from wherever they stand.
// What follows (the next middle coming in) belongs to whoever listens for its end.
class CardsToSide : public engine::AnimationPlayer {
  public:
    CardsToSide() : AnimationPlayer("CardsToSide") {}

    static constexpr const char* kToSide = "ToSide";
    // The cards gather on the first slot first, then go to the pile together.
    static constexpr double kGathered = 0.4;

    void ToSide();

    void ready() override;

  private:
    std::array<const engine::Node*, 4> slots_{};
};

}  // namespace zibs
