#pragma once

// The options screen's language choice: the toggles `Francais` and `English` in one group,
// exactly one of them on. Reports a press of the toggle that was off. Owned by the screen.
#include <string>

#include "engine/Control.h"
#include "engine/Signal.h"

namespace zibs {

class LangueControl : public engine::Control {
  public:
    LangueControl() : Control("LangueControl") {}

    // "Francais" or "English", the language of the pressed toggle.
    engine::Signal<std::string> chosen;

    void ready() override;

  private:
    void showStates();
};

}  // namespace zibs
