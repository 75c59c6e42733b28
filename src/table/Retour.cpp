#include "table/Retour.h"

#include "engine/Log.h"
#include "engine/SceneTree.h"
#include "table/Popup.h"

namespace zibs {

void Retour::ready() {
    pressed.connect(lifetime(), [this] { onPressed(); });
}

// The button sits in the popup's `Control` row.
Popup* Retour::popup() const {
    return findAs<Popup>("../..");
}

void Retour::onPressed() {
    Popup* p = popup();
    if (!p) {
        engine::console("Back is not on a result popup: nothing to leave");
        return;
    }
    if (p->loadingScene) return;
    if (p->fdp) {
        p->leaveMatch("Retour", Loaded, "Scenes/MainMenu");
        return;
    }
    if (auto* badge = p->find("Etoile")) badge->hide();
    p->changeScene("Scenes/MainMenu");
}

}  // namespace zibs
