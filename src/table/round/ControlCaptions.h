#pragma once

// The captions of a table's five controls and of its call announcement, found once and
// written in the player's language. Held by the match table's and the tutorial's roots.

#include <array>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace zibs {

struct ControlCaptions {
    // Start/Next, make-a-sign and the three calls.
    std::array<engine::Label*, 5> buttons{};
    // The announcement's plain, double and counter call.
    std::array<engine::Label*, 3> announcements{};

    void find(engine::Node& root);
    // Start/Next reads `startKey`; every caption is fitted to its button.
    void write(const engine::Node& root, const char* startKey) const;
};

}  // namespace zibs
