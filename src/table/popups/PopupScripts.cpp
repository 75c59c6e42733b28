/*
 * Ties seven popup and top bar classes to the names by which the scene loader knows them. The
 * strings are independent of the C++ class names, so renaming a class must leave its string alone
 * or scenes using it no longer match.
 */
#include "table/popups/PopupScripts.h"

#include "engine/SceneLoader.h"
#include "table/popups/Continuer.h"
#include "table/popups/Continuer2.h"
#include "table/popups/Etoile.h"
#include "table/popups/Popup.h"
#include "table/popups/PopupFinTournoi.h"
#include "table/popups/PopupSigne.h"
#include "table/popups/Retour.h"

namespace zibs {

void registerPopupScripts(engine::SceneLoader& loader) {
    loader.registerScript<Popup>("Popup");
    loader.registerScript<PopupFinTournoi>("PopupFinTournoi");
    loader.registerScript<Continuer2>("Continuer2");
    loader.registerScript<Retour>("Retour");
    loader.registerScript<Etoile>("Etoile");
    loader.registerScript<PopupSigne>("PopupSigne");
    loader.registerScript<Continuer>("Continuer");
}

}  // namespace zibs
