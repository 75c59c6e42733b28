/*
 * Links script names to the classes that run them; `BackButton4` has an entry beside its base
 * `BackButton`, since a screen names the one whose behaviour it wants.
 */
#include "menus/options/OptionsScripts.h"

#include "engine/SceneLoader.h"
#include "menus/options/BackButton.h"
#include "menus/options/LangueControl.h"
#include "menus/options/Options.h"
#include "menus/options/PopupDifficulte.h"

namespace zibs {

void registerOptionsScripts(engine::SceneLoader& loader) {
    loader.registerScript<Options>("Options");
    loader.registerScript<PopupDifficulte>("PopupDifficulte");
    loader.registerScript<LangueControl>("LangueControl");
    loader.registerScript<BackButton>("BackButton");
    loader.registerScript<BackButton4>("BackButton4");
}

}  // namespace zibs
