#pragma once

// The language choice of the options screen and of the in-match menu: the toggles named
// after the choosable languages, in one group, exactly one on. The toggles are the screen's.
#include <functional>

#include "engine/Button.h"
#include "services/Language.h"

namespace zibs {

// How a screen shows a toggle's state.
using PaintToggle = std::function<void(engine::Button&)>;

// Groups the toggles `Francais` and `English` under `holder` and turns on the one that
// `stored` shows, quietly: that changes no setting. Both are painted at once and after each
// change, and a press of the toggle that was off hands its language to `chosen`. The
// connections live as long as `receiver`.
void bindLanguageToggles(engine::Node& holder, Language stored, const engine::Lifetime& receiver,
                         PaintToggle paint, std::function<void(Language)> chosen);

}  // namespace zibs
