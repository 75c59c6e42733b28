#pragma once

// Registers the behaviour classes of the intro, the main menu, the information messages
// and the lives popup by the names their screen files use.
namespace engine {
class SceneLoader;
}

namespace zibs {

void registerMainMenuScripts(engine::SceneLoader& loader);

}  // namespace zibs
