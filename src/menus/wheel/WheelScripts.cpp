/*
 * Binds the script names "Roue" and "PopupBoosters" to their classes on the loader passed in.
 */
#include "menus/wheel/WheelScripts.h"

#include "engine/SceneLoader.h"
#include "menus/wheel/PopupBoosters.h"
#include "menus/wheel/Roue.h"

namespace zibs {

void registerWheelScripts(engine::SceneLoader& loader) {
    loader.registerScript<Roue>("Roue");
    loader.registerScript<PopupBoosters>("PopupBoosters");
}

}  // namespace zibs
