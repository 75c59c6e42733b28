#pragma once

// Registers the options screen's scripts and the menus' back buttons with the loader.
namespace engine {
class SceneLoader;
}

namespace zibs {

void registerOptionsScripts(engine::SceneLoader& loader);

}  // namespace zibs
