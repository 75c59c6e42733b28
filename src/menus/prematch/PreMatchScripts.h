#pragma once

namespace engine {
class SceneLoader;
}

namespace zibs {

// Registers the behaviour classes of the pre-match screen and its choosers.
void registerPreMatchScripts(engine::SceneLoader& loader);

}  // namespace zibs
