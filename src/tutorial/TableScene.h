#pragma once

// The tutorial's drawn table: opponent pair 0's figures at both sides and the partner facing
// the human. Owned by the tree.
#include "engine/Node.h"

namespace zibs::tuto {

class TableScene : public engine::Node {
  public:
    TableScene() : Node("Scene") {}

    void ready() override;
};

}  // namespace zibs::tuto
