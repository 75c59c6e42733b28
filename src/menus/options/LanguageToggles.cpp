/*
 * Builds one group from the language toggles, sets the stored choice and only then connects them,
 * so the initial setting reaches neither `paint` nor `chosen` through these connections.
 */
#include "menus/options/LanguageToggles.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Require.h"

namespace zibs {

void bindLanguageToggles(engine::Node& holder, Language stored, const engine::Lifetime& receiver,
                         PaintToggle paint, std::function<void(Language)> chosen) {
    auto group = std::make_shared<engine::ButtonGroup>();
    std::vector<engine::Button*> toggles;
    for (Language l : kChoosableLanguages) {
        auto& toggle = engine::require<engine::Button>(holder, std::string(storedName(l)));
        toggle.toggleMode = true;
        toggle.setGroup(group);
        toggle.setPressed(l == shownChoice(stored));
        toggles.push_back(&toggle);
    }
    auto paintAll = [toggles, paint] {
        for (engine::Button* t : toggles) paint(*t);
    };
    paintAll();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const Language l = kChoosableLanguages[i];
        toggles[i]->toggled.connect(receiver, [paintAll, chosen, l](bool on) {
            paintAll();
            // A toggle going off also repaints both, but only the one going on names a language,
            // so a switch is reported once.
            if (on) chosen(l);
        });
    }
}

}  // namespace zibs
