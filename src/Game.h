#pragma once

#include <memory>
#include <string>

#include "engine/SceneLoader.h"
#include "engine/SceneTree.h"
#include "services/App.h"
#include "services/Saving.h"

namespace zibs {

// The whole game without its window: the tree with its services and every screen's
// behaviour classes. The window (or a test) drives it.
class Game {
  public:
    // The screens come from app.scenes; with Saving::Off nothing is written to the data folder.
    explicit Game(Saving saving = Saving::On, const engine::AppInfo& app = appInfo());

    engine::SceneTree& tree() { return tree_; }
    engine::SceneLoader& loader() { return loader_; }

    // Opens the first screen of a run; false, with a console line, when it is missing or
    // cannot be built.
    bool start();
    static std::string firstScreen();

    // Gives a loader every screen's behaviour classes (a loader of another folder, too).
    static void registerScripts(engine::SceneLoader& loader);

  private:
    engine::SceneTree tree_;
    engine::SceneLoader loader_;
};

}  // namespace zibs
