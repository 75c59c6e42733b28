#pragma once

// The options screen's language choice: the toggles `Francais` and `English` in one group,
// exactly one of them on. Reports a press of the toggle that was off. Owned by the screen.
#include "engine/Control.h"
#include "engine/Signal.h"
#include "services/Language.h"

namespace zibs {

class LangueControl : public engine::Control {
  public:
    LangueControl() : Control("LangueControl") {}

    // The language of the pressed toggle.
    engine::Signal<Language> chosen;

    void ready() override;
};

}  // namespace zibs
