#pragma once

// How a menu screen asks for another screen behind its `loadingScene` guard. Free
// functions: the guard itself belongs to the screen's root.
#include <string>

namespace engine {
class Node;
}

namespace zibs {

// Asks for the screen at `path` unless `loadingScene` is set. A screen that does not exist
// is refused with a console line before the guard is set, so the player can go on from
// where they are. True when the change will be carried out.
bool requestScreen(engine::Node& from, bool& loadingScene, const std::string& path);

}  // namespace zibs
