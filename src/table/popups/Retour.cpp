/*
 * Goes to the main menu, through leaveMatch when fdp is set, otherwise directly.
 */
#include "table/popups/Retour.h"

#include "table/popups/Popup.h"

namespace zibs {

void Retour::act(Popup& p) {
    if (p.fdp) {
        p.leaveMatch("Retour", Loaded, "Scenes/MainMenu");
        return;
    }
    p.hideBadge();
    p.changeScene("Scenes/MainMenu");
}

}  // namespace zibs
