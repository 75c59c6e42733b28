/*
 * Tells the scene loader which class stands behind each script name of the table screen. The texts
 * are lookup keys, so renaming a class must leave its text alone unless the scene file changes
 * too. Animation and popup scripts are added by their own functions.
 */
#include "table/round/TableScripts.h"

#include "engine/SceneLoader.h"
#include "table/calls/Bulle.h"
#include "table/calls/Zabs.h"
#include "table/cards/AnimationScripts.h"
#include "table/popups/PopupScripts.h"
#include "table/round/Chrono.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"
#include "table/round/StartNext.h"
#include "table/round/TableScene.h"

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
