#include "menus/options/LangueControl.h"

#include <memory>

#include "engine/Button.h"
#include "engine/Require.h"
#include "services/ConfigManager.h"
#include "services/Services.h"

namespace zibs {

void LangueControl::ready() {
    auto group = std::make_shared<engine::ButtonGroup>();
    // Any language but English shows the French toggle on; setting it changes no setting.
    bool english = config(*this).langue.text() == "English";
    for (const char* name : {"Francais", "English"}) {
        auto& toggle = engine::require<engine::Button>(*this, name);
        toggle.toggleMode = true;
        toggle.setGroup(group);
        toggle.setPressed((std::string(name) == "English") == english);
        toggle.toggled.connect(lifetime(), [this, name](bool on) {
            showStates();
            if (on) chosen.emit(name);
        });
    }
    showStates();
}

// The toggle that is off stands dimmed, so that the chosen flag reads at a glance.
void LangueControl::showStates() {
    for (const char* name : {"Francais", "English"}) {
        auto& toggle = engine::require<engine::Button>(*this, name);
        toggle.modulate =
            toggle.pressedState ? engine::Color::white() : engine::Color{120, 120, 120, 200};
    }
}

}  // namespace zibs
