#pragma once

// What a look needs to know of one seat: its figure and the table nodes its signs move,
// the order of its head frames and its tables. The match table and the tutorial each
// describe their own seats; the nodes belong to their screen.

#include <array>
#include <functional>
#include <string>

#include "engine/Node.h"
#include "players/look/LookTables.h"

namespace zibs::look {

struct SeatFigure {
    engine::Node* figure = nullptr;
    // A table node a sign moves, by its name in the tables ("@Corps", "@Bras", "@Head1",
    // "@Head2"); null when the screen has none.
    std::function<engine::Node*(const std::string&)> tableNode;
    // The head frame that shows each pose (facing, third, turned).
    std::array<int, 3> headFrames{0, 1, 2};
    int pair = 0;
    bool mirrored = false;  // seat 3: everything reflected about the table's middle
};

}  // namespace zibs::look
