#pragma once

namespace engine {
class SceneLoader;
}

namespace zibs {

// The behaviour classes of the table's animations, by the names the scene files use.
void registerAnimationScripts(engine::SceneLoader& loader);

}  // namespace zibs
