#include "menus/options/LangueControl.h"

#include "menus/options/LanguageToggles.h"
#include "services/ConfigManager.h"
#include "services/Services.h"

namespace zibs {

void LangueControl::ready() {
    // The toggle that is off stands dimmed, so that the chosen flag reads at a glance.
    auto dimIfOff = [](engine::Button& toggle) {
        toggle.modulate =
            toggle.pressedState ? engine::Color::white() : engine::Color{120, 120, 120, 200};
    };
    bindLanguageToggles(*this, config(*this).language(), lifetime(), dimIfOff,
                        [this](Language l) { chosen.emit(l); });
}

}  // namespace zibs
