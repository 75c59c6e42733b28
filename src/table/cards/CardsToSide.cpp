/*
 * Builds the gathering animation anew on each call, because the cards may have wandered and the
 * first key must be where each one stands now.
 */
#include "table/cards/CardsToSide.h"

#include <string>

#include "engine/Require.h"
#include "table/cards/Animations.h"

namespace zibs {

namespace {

// Paths are read from this player's parent, `Animations`.
std::string slotPath(int slot) {
    return "../Sprite" + std::to_string(slot);
}

}  // namespace

void CardsToSide::ready() {
    // slotPath starts from the parent, so a lookup from this node needs one more step up, as in
    // ../../Sprite16.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        slots_[static_cast<std::size_t>(slot - kFirstSlot)] =
            &engine::require<engine::Node>(*this, "../" + slotPath(slot));
}

void CardsToSide::ToSide() {
    engine::Animation& a = animation(kToSide);
    // Otherwise each call would add four tracks to those of the last one.
    a.clearTracks();
    a.length = 1;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const Node& card = *slots_[static_cast<std::size_t>(slot - kFirstSlot)];
        engine::Track& t =
            a.tracks[static_cast<std::size_t>(a.addTrack(slotPath(slot), "position"))];
        t.insertKey(0, card.position);
        t.insertKey(kGathered, middleSlot(kFirstSlot));
        t.insertKey(1, kStockPile);
    }
    play(kToSide);
}

}  // namespace zibs
