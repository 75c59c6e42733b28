/*
 * Leaves the result popup in one of three ways: a new GameTable while fdp is unset, endChallenge()
 * when both fdp and fdt are set, and otherwise leaveMatch(), which receives Loaded.
 */
#include "table/Continuer2.h"

#include "engine/Log.h"
#include "engine/SceneTree.h"
#include "table/Popup.h"

namespace zibs {

void Continuer2::ready() {
    pressed.connect(lifetime(), [this] { onPressed(); });
}

// The button sits in the popup's `Control` row.
Popup* Continuer2::popup() const {
    return findAs<Popup>("../..");
}

void Continuer2::onPressed() {
    Popup* p = popup();
    if (!p) {
        engine::console("Continue is not on a result popup: nothing to continue");
        return;
    }
    // A scene change is already under way; a second press must not start another.
    if (p->loadingScene) return;
    if (auto* badge = p->find("Etoile")) badge->hide();
    if (!p->fdp) {
        p->changeScene("Scenes/GameTable");
        return;
    }
    if (p->fdt) {
        p->endChallenge();
        return;
    }
    p->leaveMatch("Continuer", Loaded, "Scenes/PreMatch");
}

}  // namespace zibs
