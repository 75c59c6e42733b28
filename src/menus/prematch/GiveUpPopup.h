#pragma once

#include "engine/Control.h"

namespace zibs {

// The pre-match screen's confirmation before the match in progress is given up; part of
// that screen. Yes clears the mode's match and opens the screen afresh.
class GiveUpPopup : public engine::Popup {
  public:
    GiveUpPopup() : Popup("Popup") {}

    void _on_Non_pressed();
    void _on_Oui_pressed();

    void ready() override;
};

}  // namespace zibs
