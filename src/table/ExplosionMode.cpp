/*
 * Plays the explosion sound when the bomb node becomes visible.
 */
#include "table/ExplosionMode.h"

#include "engine/Log.h"
#include "services/Audio.h"
#include "services/Services.h"

namespace zibs {

engine::Node* ExplosionMode::bomb() const {
    return find("../../Scene/ExplosionBombe2");
}

void ExplosionMode::ready() {
    Node* b = bomb();
    if (!b) {
        engine::console("ExplosionMode finds no Scene/ExplosionBombe2; the bomb will be silent");
        return;
    }
    b->visibilityChanged.connect(lifetime(), [this] { _on_ExplosionBombe2_visibility_changed(); });
}

void ExplosionMode::_on_ExplosionBombe2_visibility_changed() {
    // The signal reports a change, not its direction, so visible() decides whether to play. The
    // bomb is looked up again each time and may be gone by then.
    Node* b = bomb();
    if (b && b->visible()) audio(*this).play("Explosion");
}

}  // namespace zibs
