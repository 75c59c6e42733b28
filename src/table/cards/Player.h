#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/AnimationPlayer.h"

namespace engine {
class Button;
}

namespace zibs {

class RoundTable;

// The card-taking player of one computer seat (`Animations/Player1` to `Player3`). While it
// plays, the middle card being taken is out of the human's reach.
class Player : public engine::AnimationPlayer {
  public:
    Player() : AnimationPlayer("Player") {}

    // The middle slot being taken, or none.
    std::optional<int> spriteNumber;

    void _on_Player_animation_started(const std::string& name);
    void _on_Player_animation_finished(const std::string& name);

    void ready() override;

  private:
    RoundTable* table_ = nullptr;
    std::array<engine::Button*, 4> slotButtons_{};
};

}  // namespace zibs
