/*
 * Sends the sprites from kFirstSlot to kLastSlot by way of the first slot's place to the stock
 * pile, skipping missing ones and rebuilding the animation on each call.
 */
#include "table/CardsToSide.h"

#include <string>

#include "table/Animations.h"

namespace zibs {

void CardsToSide::ToSide() {
    engine::Animation& a = animation(kToSide);
    a.clearTracks();
    a.length = 1;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        // Paths are read from this player's parent, `Animations`.
        std::string path = "../Sprite" + std::to_string(slot);
        // find() starts at this player, not at its parent, hence one more step up.
        const Node* card = find("../" + path);
        if (!card) continue;
        engine::Track& t = a.tracks[static_cast<std::size_t>(a.addTrack(path, "position"))];
        t.insertKey(0, card->position);
        t.insertKey(kGathered, middleSlot(kFirstSlot));
        t.insertKey(1, kStockPile);
    }
    play(kToSide);
}

}  // namespace zibs
