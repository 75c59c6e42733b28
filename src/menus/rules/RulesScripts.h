#pragma once

// Registers the rules screens' scripts with the loader.
namespace engine {
class SceneLoader;
}

namespace zibs {

void registerRulesScripts(engine::SceneLoader& loader);

}  // namespace zibs
