/*
 * Chooses the way on: without fdp the table scene, with fdp and fdt the challenge's end, with fdp
 * alone the pre-match screen.
 */
#include "table/popups/Continuer2.h"

#include "table/popups/Popup.h"

namespace zibs {

void Continuer2::act(Popup& p) {
    p.hideBadge();
    if (!p.fdp) {
        p.changeScene("Scenes/GameTable");
        return;
    }
    if (p.fdt) {
        p.endChallenge();
        return;
    }
    p.leaveMatch("Continuer", Loaded, "Scenes/PreMatch");
}

}  // namespace zibs
