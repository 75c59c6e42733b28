/*
 * Binds four script names to their classes, so that the loader can make these nodes by name; three
 * are the screen's own and the leaderboard is the engine's.
 */
#include "menus/achievements/AchievementScripts.h"

#include "engine/Advert.h"
#include "engine/SceneLoader.h"
#include "menus/achievements/Recompenses.h"
#include "menus/achievements/StatGridPanel.h"
#include "menus/achievements/Succes.h"

namespace zibs {

void registerAchievementScripts(engine::SceneLoader& loader) {
    loader.registerScript<Succes>("Succes");
    loader.registerScript<Recompenses>("Recompenses");
    loader.registerScript<StatGridPanel>("StatGridPanel");
    loader.registerScript<engine::LeaderboardNode>("Leaderboard");
}

}  // namespace zibs
