#pragma once

// The tutorial's plain call: right when the partner counts as holding four of a kind; otherwise a
// hint. Owned by the tutorial screen's tree.
#include "engine/Button.h"

namespace zibs::tuto {

class GameTable;

class Zibs : public engine::Button {
  public:
    Zibs() : engine::Button("Zib's") {}

    void _on_Zibs_pressed();

    void ready() override;

  private:
    GameTable* table_ = nullptr;
};

}  // namespace zibs::tuto
