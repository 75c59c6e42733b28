/*
 * When pressed, unpauses the tree and hides the node two levels up, unpausing even if that node is
 * missing.
 */
#include "table/Continuer.h"

#include "engine/Log.h"
#include "engine/SceneTree.h"

namespace zibs {

void Continuer::ready() {
    pressed.connect(lifetime(), [this] { close(); });
}

void Continuer::close() {
    tree()->paused = false;
    if (auto* holder = find("../.."))
        holder->hide();
    else
        engine::console("Continue has no popup to close");
}

}  // namespace zibs
