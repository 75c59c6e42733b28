#pragma once

#include "engine/Node.h"

namespace zibs {

// The drawn table (`Scene`): it dresses itself with the thirty opponent figures, one per
// pair and side seat, all hidden until the table shows the pair that plays, pair 9's
// extra heads, and the partner's face parts.
class TableScene : public engine::Node {
  public:
    TableScene();

    void ready() override;
};

}  // namespace zibs
