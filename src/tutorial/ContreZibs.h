#pragma once

// The tutorial's counter call: right when either opponent holds four of a kind, which draws the
// opponents a new sign. Owned by the tutorial screen's tree.
#include "engine/Button.h"

namespace zibs::tuto {

class GameTable;

class ContreZibs : public engine::Button {
  public:
    ContreZibs() : engine::Button("Contre Zib's") {}

    void _on_Contre_Zibs_pressed();

    void ready() override;

  private:
    GameTable* table_ = nullptr;
};

}  // namespace zibs::tuto
