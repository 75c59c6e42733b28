#pragma once

#include <memory>
#include <string>

#include "engine/SceneLoader.h"
#include "engine/SceneTree.h"

namespace zibs {

// The whole game without its window: the tree with its services and every screen's
// behaviour classes. The window (or a test) drives it.
class Game {
  public:
    Game();

    engine::SceneTree& tree() { return tree_; }
    engine::SceneLoader& loader() { return loader_; }

    // The first screen of a run.
    void start();
    static std::string firstScreen();

    // Gives a loader every screen's behaviour classes (a loader of another folder, too).
    static void registerScripts(engine::SceneLoader& loader);

  private:
    engine::SceneTree tree_;
    engine::SceneLoader loader_;
};

}  // namespace zibs
