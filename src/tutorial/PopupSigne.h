#pragma once

// The tutorial's sign popup: the choice of the side's sign at step 5 and opponent pair
// 0's signs at step 8, built on the table's sign popup. Its Continue button moves the
// lesson on and keeps the screen paused. Owned by the tutorial screen's tree.
#include "table/popups/PopupSigne.h"
#include "table/rules/OpponentProfile.h"

namespace zibs::tuto {

class GameTable;

class PopupSigne : public zibs::PopupSigne {
  public:
    void MonSigne();
    void TonSigne();
    void _on_Continuer_pressed();

    void ready() override;

  protected:
    int entryPair() override { return 0; }
    void tutorialLevel() override {}

  private:
    void tutorialButtons();

    GameTable* table_ = nullptr;
    OpponentProfile pair0_;
};

}  // namespace zibs::tuto
