#pragma once

#include <array>

#include "table/popups/RecapLadder.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace zibs {

// The six rows `Score1` to `Score6` of a recap popup, found once under the popup that
// owns them; draws a ladder into them.
class LadderView {
  public:
    // Finds the rows under `popup`; a missing node stops the screen with its path.
    void find(const engine::Node& popup);
    void draw(const std::array<LadderRow, 6>& rows);
    void setVisible(bool shown);

  private:
    struct Row {
        engine::Node* row = nullptr;
        engine::Sprite* scoreNous = nullptr;
        engine::Sprite* scoreEux = nullptr;
        engine::Sprite* nous = nullptr;
        engine::Sprite* eux = nullptr;
        engine::Node* star = nullptr;
        engine::Label* points = nullptr;
    };
    std::array<Row, 6> rows_{};
};

}  // namespace zibs
