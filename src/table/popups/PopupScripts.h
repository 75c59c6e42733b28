#pragma once

namespace engine {
class SceneLoader;
}

namespace zibs {

// The behaviour classes of the round result popup, the star flight, the sign popup and the
// top bar, by the names their scene files use.
void registerPopupScripts(engine::SceneLoader& loader);

}  // namespace zibs
