/*
 * Raises the flag that sets the middle cards wandering once their incoming flight has ended.
 */
#include "table/cards/Sprite16.h"

#include "engine/AnimationPlayer.h"
#include "engine/Require.h"
#include "table/cards/CardsToMiddle.h"

namespace zibs {

void Sprite16::ready() {
    // Without the base call this card would have no drawn target to wander to.
    Sprite17::ready();
    auto& toMiddle = engine::require<engine::AnimationPlayer>(*this, "../Animations/CardsToMiddle");
    toMiddle.finished.connect(
        lifetime(), [this](const std::string& n) { _on_CardsToMiddle_animation_finished(n); });
}

void Sprite16::_on_CardsToMiddle_animation_finished(const std::string& name) {
    if (name == CardsToMiddle::kToMiddle) LetsMove = true;
}

}  // namespace zibs
