#pragma once

namespace engine {
class SceneLoader;
}

namespace zibs {

// Every behaviour class of the table screen, by the names its scene file uses.
void registerTableScripts(engine::SceneLoader& loader);

}  // namespace zibs
