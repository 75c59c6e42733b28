#pragma once

// Registers the wheel of boosters and the boosters popup with the screen loader; called
// once by the game.

namespace engine {
class SceneLoader;
}

namespace zibs {

void registerWheelScripts(engine::SceneLoader& loader);

}  // namespace zibs
