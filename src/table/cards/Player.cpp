/*
 * Ties a computer seat's taking animation to the human's controls. spriteNumber has to be set
 * before the animation starts: the start handler locks that slot's button and cancels a selection
 * the taken card breaks, and the end handler clears the number.
 */
#include "table/cards/Player.h"

#include "engine/Button.h"
#include "engine/Require.h"
#include "table/cards/Animations.h"
#include "table/round/Jeu.h"
#include "table/round/RoundTable.h"
#include "table/rules/Selection.h"

namespace zibs {

void Player::ready() {
    table_ = &RoundTable::of(*this);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        slotButtons_[static_cast<std::size_t>(slot - kFirstSlot)] =
            &engine::require<engine::Button>(*table_,
                                             "Sprite" + std::to_string(slot) + "/TouchButton");
    started.connect(lifetime(), [this](const std::string& n) { _on_Player_animation_started(n); });
    finished.connect(lifetime(),
                     [this](const std::string& n) { _on_Player_animation_finished(n); });
}

void Player::_on_Player_animation_started(const std::string&) {
    // No slot, or one outside the middle, leaves buttons and selection alone and never reaches the
    // index below.
    if (!spriteNumber || *spriteNumber < kFirstSlot || *spriteNumber > kLastSlot) return;
    slotButtons_[static_cast<std::size_t>(*spriteNumber - kFirstSlot)]->disabled = true;
    // The human cannot go on with a card that has just been taken away.
    if (table_->selectionOpen() && selectionLostBy(table_->deck().Select, *spriteNumber))
        table_->cancelSelection();
}

// Forgets the slot, so a later animation played without one locks nothing.
void Player::_on_Player_animation_finished(const std::string&) {
    spriteNumber.reset();
}

}  // namespace zibs
