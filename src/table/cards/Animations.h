#pragma once

#include <array>
#include <cstddef>

#include "engine/Node.h"

namespace engine {
class Button;
}

namespace zibs {

class Player;

// Fixed points of the table, in the units of the 1024-wide screen.
inline constexpr engine::Vec2 kDeckCentre{512, 351};
inline constexpr engine::Vec2 kStockPile{100, 550};
inline constexpr int kFirstSlot = 16;
inline constexpr int kLastSlot = 19;

// Where middle slot 16 to 19 lies when its card stands still.
constexpr engine::Vec2 middleSlot(int slot) {
    return {330.0 + (slot - kFirstSlot) * 120.0, 340};
}

// The node holding the table's animation players. It prepares the computer players' card
// taking: the flying card, the slot card changing face and the slot's button held back.
class Animations : public engine::Node {
  public:
    Animations() : Node("Animations") {}

    // The moving-cards variant: a card is taken from wherever it wanders.
    bool Tournis = false;

    // The tracks of "PlayerTakeCard" that the scene prepares; the rest is rebuilt per take.
    static constexpr std::size_t kPreparedTracks = 4;
    // When the flying card reaches the slot, in the take's own time.
    static constexpr double kTakeMark = 1.0;

    // Seat 1 to 3 gives the card of frameGiven and takes the card of frameTaken from slot.
    void animCards(int seat, int frameGiven, int frameTaken, int slot);
    // The card-taking player of seat 1 to 3 (`Player1` to `Player3`).
    Player& taker(int seat) const;

    void ready() override;

  private:
    engine::Vec2 takeTarget(int slot) const;

    std::array<Player*, 3> takers_{};
    // The middle cards, slots 16 to 19, and their buttons.
    std::array<engine::Node*, 4> slots_{};
    std::array<engine::Button*, 4> slotButtons_{};
};

}  // namespace zibs
