/*
 * Unpauses the tree and hides the node two levels up when this button is pressed.
 */
#include "table/popups/Continuer.h"

#include "engine/Require.h"
#include "engine/SceneTree.h"

namespace zibs {

void Continuer::ready() {
    holder_ = &engine::require<engine::Node>(*this, "../..");
    pressed.connect(lifetime(), [this] { close(); });
}

void Continuer::close() {
    tree()->paused = false;
    holder_->hide();
}

}  // namespace zibs
