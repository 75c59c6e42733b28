#pragma once

// Registers the tutorial screen's behaviour classes under their `Tuto/` names.
namespace engine {
class SceneLoader;
}

namespace zibs::tuto {

void registerTutorialScripts(engine::SceneLoader& loader);

}  // namespace zibs::tuto
