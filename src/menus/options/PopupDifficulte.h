#pragma once

// The options screen's confirmation of a change of difficulty: shown over the paused
// screen; Yes applies the change and abandons the running Challenge, No puts the slider
// back. Owned by the options screen.
#include "engine/Control.h"

namespace zibs {

class PopupDifficulte : public engine::Popup {
  public:
    PopupDifficulte() : Popup("Popup") {}

    void pop();
    void _on_Non_pressed();
    void _on_Oui_pressed();
    // The question for a change away from the stored difficulty, in the current language.
    void setTextFor(int difficulty);

    void ready() override;

  private:
    void close();
};

}  // namespace zibs
