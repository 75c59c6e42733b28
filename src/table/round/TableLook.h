#pragma once

// The looks of the match table's computer seats, built from the table's own figures for the
// pair being played. Each look is owned by the seat's controller.
#include <memory>

#include "players/SeatLook.h"

namespace engine {
class AnimationPlayer;
}

namespace zibs {

class GameTable;

// The look of seat 1, 2 or 3 of the match table for the table's pair, whose sign
// animations `Signe1` to `Signe4` live on `signs`.
std::unique_ptr<SeatLook> makeTableLook(GameTable& table, int seat, engine::AnimationPlayer& signs);

}  // namespace zibs
