#pragma once

// The tutorial's double call: right when the partner counts as holding four of a kind and the human
// holds four; otherwise the hint of what is missing. Owned by the tutorial screen's tree.
#include "engine/Button.h"

namespace zibs::tuto {

class GameTable;

class DoubleZibs : public engine::Button {
  public:
    DoubleZibs() : engine::Button("Double Zib's") {}

    void _on_Double_Zibs_pressed();

    void ready() override;

  private:
    GameTable* table_ = nullptr;
};

}  // namespace zibs::tuto
