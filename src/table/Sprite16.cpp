/*
 * Adds one trigger to Sprite17's start-up: when the CardsToMiddle player ends its kToMiddle
 * animation, LetsMove turns true. StartNext sets it back to false before it brings in the next
 * middle.
 */
#include "table/Sprite16.h"

#include "engine/AnimationPlayer.h"
#include "engine/Log.h"
#include "table/CardsToMiddle.h"

namespace zibs {

void Sprite16::ready() {
    Sprite17::ready();
    auto* toMiddle = findAs<engine::AnimationPlayer>("../Animations/CardsToMiddle");
    if (!toMiddle) {
        engine::console("Sprite16 finds no Animations/CardsToMiddle; the middle will not wander");
        return;
    }
    toMiddle->finished.connect(
        lifetime(), [this](const std::string& n) { _on_CardsToMiddle_animation_finished(n); });
}

void Sprite16::_on_CardsToMiddle_animation_finished(const std::string& name) {
    if (name == CardsToMiddle::kToMiddle) LetsMove = true;
}

}  // namespace zibs
