/*
 * Ties each script name to the popup or button class that runs under it. The loader receives the
 * name as a plain string, so renaming a class does not change the name it is registered under.
 */
#include "table/PopupScripts.h"

#include "engine/SceneLoader.h"
#include "table/Continuer.h"
#include "table/Continuer2.h"
#include "table/Etoile.h"
#include "table/Popup.h"
#include "table/PopupFinTournoi.h"
#include "table/PopupSigne.h"
#include "table/Retour.h"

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
