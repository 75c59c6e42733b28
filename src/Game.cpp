#include "Game.h"

#include "engine/Log.h"
#include "menus/recaps/RecapScripts.h"
#include "services/App.h"
#include "services/Services.h"
#include "table/TableScripts.h"

namespace zibs {

Game::Game() : tree_(appInfo()), loader_(appInfo().scenes.string()) {
    installServices(tree_);
    registerScripts();
    tree_.setSceneFactory([this](const std::string& path) -> std::unique_ptr<engine::Node> {
        if (loader_.hasScene(path)) return loader_.load(path);
        // A screen that is not there yet falls back to the first screen, so play goes on.
        std::string fallback = firstScreen();
        engine::console("no screen " + path + ", opening " + fallback + " instead");
        if (path != fallback && loader_.hasScene(fallback)) return loader_.load(fallback);
        return std::make_unique<engine::Node>("SceneRoot");
    });
}

std::string Game::firstScreen() {
    return "Scenes/GameTable";
}

void Game::start() {
    tree_.setScene(firstScreen());
}

void Game::registerScripts() {
    registerTableScripts(loader_);
    registerRecapScripts(loader_);
}

}  // namespace zibs
