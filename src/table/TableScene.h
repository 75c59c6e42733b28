#pragma once

#include "engine/Node.h"

namespace zibs {

// The drawn table (`Scene`): it dresses itself with the thirty opponent figures, one per
// pair and side seat, all hidden until the table shows the pair that plays.
class TableScene : public engine::Node {
  public:
    TableScene();

    // Where a figure's head sits for a pair at seat 1 or 3.
    static engine::Vec2 headPosition(int pair, int seat);

    void ready() override;
};

}  // namespace zibs
