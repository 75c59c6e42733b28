/*
 * Ties the script names PopupMenu and Score to their classes, for the loader to use.
 */
#include "menus/inmatch/InMatchScripts.h"

#include "engine/SceneLoader.h"
#include "menus/inmatch/PopupMenu.h"
#include "menus/inmatch/Score.h"

namespace zibs {

void registerInMatchScripts(engine::SceneLoader& loader) {
    loader.registerScript<PopupMenu>("PopupMenu");
    loader.registerScript<Score>("Score");
}

}  // namespace zibs
