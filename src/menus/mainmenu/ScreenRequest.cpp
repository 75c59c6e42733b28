/*
 * Passes a screen change to the tree, refusing without a tree, and sets the guard only on
 * acceptance.
 */
#include "menus/mainmenu/ScreenRequest.h"

#include "engine/SceneTree.h"

namespace zibs {

bool requestScreen(engine::Node& from, bool& loadingScene, const std::string& path) {
    if (loadingScene || !from.tree()) return false;
    if (!from.tree()->changeScene(path)) return false;
    loadingScene = true;
    return true;
}

}  // namespace zibs
