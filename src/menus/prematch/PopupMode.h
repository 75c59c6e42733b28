#pragma once

#include "engine/Control.h"

namespace zibs {

// The popup that tells what a table variant changes; opened by the pre-match screen's
// variant button. Part of that screen.
class PopupMode : public engine::Popup {
  public:
    PopupMode() : Popup("PopupMode") {}

    // Shows the description of a variant (-1 to 2) and pauses the screen.
    void pop(int variant);
    void _on_Ferme_pressed();

    void ready() override;
};

}  // namespace zibs
