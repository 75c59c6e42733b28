/*
 * Shows which level opens a locked challenge and holds the tree paused until the button is
 * pressed.
 */
#include "menus/choosers/Popup2Tuto.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "services/Services.h"

namespace zibs {

void Popup2Tuto::ready() {
    auto& ok = engine::require<engine::Button>(*this, "Oui");
    engine::require<engine::Label>(ok, "Label").text = localText(*this, "Oui");
    ok.pressed.connect(lifetime(), [this] { _on_Oui_pressed(); });
}

void Popup2Tuto::pop(int challenge) {
    // Challenge 0 names level 10, challenge 2 level 30.
    engine::require<engine::Label>(*this, "Panel/Label").text =
        localText(*this, "PopUpChallenge") + std::to_string(10 * challenge + 10) + "!";
    show();
    tree()->paused = true;
}

void Popup2Tuto::_on_Oui_pressed() {
    // Undoes the pause set by pop.
    tree()->paused = false;
    hide();
}

}  // namespace zibs
