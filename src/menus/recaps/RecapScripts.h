#pragma once

namespace engine {
class SceneLoader;
}

namespace zibs {

// The behaviour classes of both score recaps, by the names their scene files use.
void registerRecapScripts(engine::SceneLoader& loader);

}  // namespace zibs
