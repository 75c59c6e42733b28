/*
 * Goes to the main menu, through leaveMatch when fdp is set and by a plain scene change otherwise.
 */
#include "table/Retour.h"

#include "table/Popup.h"

namespace zibs {

void Retour::act(Popup& p) {
    if (p.fdp) {
        p.leaveMatch("Retour", Loaded, "Scenes/MainMenu");
        return;
    }
    if (auto* badge = p.find("Etoile")) badge->hide();
    p.changeScene("Scenes/MainMenu");
}

}  // namespace zibs
