#pragma once

#include "engine/Control.h"

namespace zibs {

// The popup that names the level to win before a locked challenge opens; part of the
// pre-match screen.
class Popup2Tuto : public engine::Popup {
  public:
    Popup2Tuto() : Popup("PopupChallenge") {}

    // Names the level that unlocks challenge c and pauses the screen.
    void pop(int challenge);
    void _on_Oui_pressed();

    void ready() override;
};

}  // namespace zibs
