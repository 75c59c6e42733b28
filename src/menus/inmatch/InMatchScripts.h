#pragma once

// Registers the in-match menu's scripts with the screen loader. Called once by the game.

namespace engine {
class SceneLoader;
}

namespace zibs {

void registerInMatchScripts(engine::SceneLoader& loader);

}  // namespace zibs
