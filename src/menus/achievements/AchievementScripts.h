#pragma once

// Registers the achievements screen's scripts with the loader.
namespace engine {
class SceneLoader;
}

namespace zibs {

void registerAchievementScripts(engine::SceneLoader& loader);

}  // namespace zibs
