/*
 * Fills the popup with the text of one table variant and holds the screen paused from pop() until
 * the close button is pressed.
 */
#include "menus/prematch/PopupMode.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "services/Services.h"

namespace zibs {

void PopupMode::ready() {
    auto& close = engine::require<engine::Button>(*this, "Ferme");
    engine::require<engine::Label>(close, "Label").text = localText(*this, "PreMatchButton1");
    close.pressed.connect(lifetime(), [this] { _on_Ferme_pressed(); });
}

void PopupMode::pop(int variant) {
    // The number joins the key with its sign: -1 reads ModeDescription-1 and 2 reads
    // ModeDescription2.
    engine::require<engine::Label>(*this, "Panel/Label").text =
        localText(*this, "ModeDescription" + std::to_string(variant));
    show();
    tree()->paused = true;
}

void PopupMode::_on_Ferme_pressed() {
    tree()->paused = false;
    hide();
}

}  // namespace zibs
