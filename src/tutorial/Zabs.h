#pragma once

// The tutorial's make-a-sign button: an opponent facing the human catches the sign for
// sure; otherwise a partner facing the human answers it. Owned by the screen's tree.
#include "engine/Button.h"

namespace zibs::tuto {

class GameTable;

class Zabs : public engine::Button {
  public:
    Zabs() : engine::Button("FaireSigne") {}

    void _on_Zabs_pressed();

    void ready() override;

  private:
    GameTable* table_ = nullptr;
};

}  // namespace zibs::tuto
