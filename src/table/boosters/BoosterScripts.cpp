/*
 * Ties the script names Boosters and PopupSignal to their classes, so that scenes can use them.
 */
#include "table/boosters/BoosterScripts.h"

#include "engine/SceneLoader.h"
#include "table/boosters/Boosters.h"
#include "table/boosters/PopupSignal.h"

namespace zibs {

void registerBoosterScripts(engine::SceneLoader& loader) {
    loader.registerScript<Boosters>("Boosters");
    loader.registerScript<PopupSignal>("PopupSignal");
}

}  // namespace zibs
