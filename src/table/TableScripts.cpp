/*
 * Ties the script names used in scene files to the classes of the table, then lets the animation
 * and popup groups add their own. A name has to be registered before a scene that uses it is
 * loaded.
 */
#include "table/TableScripts.h"

#include "engine/SceneLoader.h"
#include "table/AnimationScripts.h"
#include "table/Bulle.h"
#include "table/Chrono.h"
#include "table/GameTable.h"
#include "table/Jeu.h"
#include "table/PopupScripts.h"
#include "table/StartNext.h"
#include "table/TableScene.h"
#include "table/Zabs.h"

namespace zibs {

void registerTableScripts(engine::SceneLoader& loader) {
    loader.registerScript<GameTable>("GameTable");
    loader.registerScript<Jeu>("Jeu");
    loader.registerScript<TableScene>("TableScene");
    loader.registerScript<StartNext>("StartNext");
    loader.registerScript<Zabs>("Zabs");
    loader.registerScript<Chrono>("Chrono");
    loader.registerScript<Bulle>("Bulle");
    registerAnimationScripts(loader);
    registerPopupScripts(loader);
}

}  // namespace zibs
