/*
 * Registers the two recap classes with the scene loader, each under its own class name as key.
 */
#include "menus/recaps/RecapScripts.h"

#include "engine/SceneLoader.h"
#include "menus/recaps/PopupRecap.h"
#include "menus/recaps/RecapScore.h"

namespace zibs {

void registerRecapScripts(engine::SceneLoader& loader) {
    loader.registerScript<RecapScore>("RecapScore");
    loader.registerScript<PopupRecap>("PopupRecap");
}

}  // namespace zibs
