/*
 * Registers both rules classes with the scene loader; the tutorial one has "Tuto/RegleJeu" as key.
 */
#include "menus/rules/RulesScripts.h"

#include "engine/SceneLoader.h"
#include "menus/rules/RegleJeu.h"

namespace zibs {

void registerRulesScripts(engine::SceneLoader& loader) {
    loader.registerScript<RegleJeu>("RegleJeu");
    loader.registerScript<TutoRegleJeu>("Tuto/RegleJeu");
}

}  // namespace zibs
