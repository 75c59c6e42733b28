/*
 * Ties six script names to the classes that carry the behaviour of the pre-match screen, its
 * popups and its choosers.
 */
#include "menus/prematch/PreMatchScripts.h"

#include "engine/SceneLoader.h"
#include "menus/choosers/AnimationsPreMatch.h"
#include "menus/choosers/Popup2Tuto.h"
#include "menus/choosers/Swipe.h"
#include "menus/prematch/GiveUpPopup.h"
#include "menus/prematch/PopupMode.h"
#include "menus/prematch/PreMatch.h"

namespace zibs {

void registerPreMatchScripts(engine::SceneLoader& loader) {
    loader.registerScript<PreMatch>("PreMatch");
    // The give-up popup is registered under Scenes/Popup, not under its class name, so a search
    // for GiveUpPopup among the script names finds nothing.
    loader.registerScript<GiveUpPopup>("Scenes/Popup");
    loader.registerScript<PopupMode>("PopupMode");
    loader.registerScript<Popup2Tuto>("Popup2Tuto");
    loader.registerScript<Swipe>("Swipe");
    loader.registerScript<AnimationsPreMatch>("AnimationsPreMatch");
}

}  // namespace zibs
