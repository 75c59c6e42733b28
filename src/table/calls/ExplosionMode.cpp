/*
 * Ties the bang to the bomb node's visibility signal rather than to a time in the animation.
 */
#include "table/calls/ExplosionMode.h"

#include "engine/Require.h"
#include "services/Audio.h"
#include "services/Services.h"

namespace zibs {

void ExplosionMode::ready() {
    bomb_ = &engine::require<engine::Node>(*this, "../../Scene/ExplosionBombe2");
    bomb_->visibilityChanged.connect(lifetime(),
                                     [this] { _on_ExplosionBombe2_visibility_changed(); });
}

void ExplosionMode::_on_ExplosionBombe2_visibility_changed() {
    // The handler also runs when the sprite hides, which must stay silent.
    if (bomb_->visible()) audio(*this).play("Explosion");
}

}  // namespace zibs
