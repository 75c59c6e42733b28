#include "Game.h"

#include "menus/achievements/AchievementScripts.h"
#include "menus/inmatch/InMatchScripts.h"
#include "menus/mainmenu/MainMenuScripts.h"
#include "menus/options/OptionsScripts.h"
#include "menus/prematch/PreMatchScripts.h"
#include "menus/recaps/RecapScripts.h"
#include "menus/rules/RulesScripts.h"
#include "menus/wheel/WheelScripts.h"
#include "services/App.h"
#include "services/Services.h"
#include "table/boosters/BoosterScripts.h"
#include "table/round/TableScripts.h"
#include "tutorial/TutorialScripts.h"

namespace zibs {

Game::Game(Saving saving, const engine::AppInfo& app) : tree_(app), loader_(app.scenes.string()) {
    installServices(tree_, saving);
    registerScripts(loader_);
    // A screen that is not there is refused when it is asked for, so the player stays on
    // the screen they are on and can go on from there.
    tree_.setSceneCheck([this](const std::string& path) { return loader_.hasScene(path); });
    tree_.setSceneFactory([this](const std::string& path) -> std::unique_ptr<engine::Node> {
        return loader_.load(path);
    });
}

std::string Game::firstScreen() {
    return "Scenes/Intro";
}

bool Game::start() {
    return tree_.setScene(firstScreen());
}

void Game::registerScripts(engine::SceneLoader& loader) {
    registerTableScripts(loader);
    registerMainMenuScripts(loader);
    registerPreMatchScripts(loader);
    registerRecapScripts(loader);
    registerInMatchScripts(loader);
    registerBoosterScripts(loader);
    registerWheelScripts(loader);
    registerOptionsScripts(loader);
    registerRulesScripts(loader);
    registerAchievementScripts(loader);
    tuto::registerTutorialScripts(loader);
}

}  // namespace zibs
