#pragma once

// The main menu's two popups: the information popup `PopupInfo` (a word about the game and
// a way to the rules screen) and the rules popup `PopupInfo2` (the rules in French, or in
// English for any other language). Both pause the menu while open. Owned by the menu's tree.
#include "engine/Control.h"

namespace zibs {

class PopupInfo : public engine::Popup {
  public:
    PopupInfo() : Popup("PopupInfo") {}

    void _on_Retour_released();

    void ready() override;
};

class PopupInfo2 : public PopupInfo {
  public:
    PopupInfo2() { setName("PopupInfo2"); }

    void ready() override;
};

}  // namespace zibs
