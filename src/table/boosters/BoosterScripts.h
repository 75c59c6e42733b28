#pragma once

// Registers the boosters' components with the screen loader; called once by the game.

namespace engine {
class SceneLoader;
}

namespace zibs {

void registerBoosterScripts(engine::SceneLoader& loader);

}  // namespace zibs
