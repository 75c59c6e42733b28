/*
 * Rewrites a seat's "PlayerTakeCard" animation for each take, then plays it. ready() looks up the
 * players, slot cards and buttons once, and animCards() relies on those pointers. The flying card
 * and the slot card swap faces at the same mark, so the exchange looks like one movement.
 */
#include "table/cards/Animations.h"

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "table/cards/Player.h"

namespace zibs {

namespace {

// Track paths are read from the players' parent, this node, so the table's children are
// one level up.
std::string slotPath(int slot) {
    return "../Sprite" + std::to_string(slot);
}

engine::Value frameValue(int frame) {
    return static_cast<double>(frame);
}

}  // namespace

void Animations::ready() {
    for (int seat = 1; seat <= 3; ++seat)
        takers_[static_cast<std::size_t>(seat - 1)] =
            &engine::require<Player>(*this, "Player" + std::to_string(seat));
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        // Slots 16 to 19 map to indexes 0 to 3 in both arrays.
        auto i = static_cast<std::size_t>(slot - kFirstSlot);
        slots_[i] = &engine::require<engine::Node>(*this, slotPath(slot));
        slotButtons_[i] = &engine::require<engine::Button>(*this, slotPath(slot) + "/TouchButton");
    }
}

Player& Animations::taker(int seat) const {
    return *takers_[static_cast<std::size_t>(std::clamp(seat, 1, 3) - 1)];
}

engine::Vec2 Animations::takeTarget(int slot) const {
    // The moving card's position is read once, as the take is prepared; otherwise slot 18 gives
    // the fixed point 570, 340.
    if (Tournis) return slots_[static_cast<std::size_t>(slot - kFirstSlot)]->position;
    return middleSlot(slot);
}

void Animations::animCards(int seat, int frameGiven, int frameTaken, int slot) {
    std::string name = "Player" + std::to_string(seat);
    // This check has to come before taker(), whose clamp would turn seat 5 into seat 3, and before
    // slot is used as an array index.
    if (seat < 1 || seat > 3 || slot < kFirstSlot || slot > kLastSlot) {
        engine::console("no card taking for seat " + std::to_string(seat) + " and slot " +
                        std::to_string(slot));
        return;
    }
    Player* player = &taker(seat);
    // Each take adds two tracks of its own. Removing them from the end keeps the prepared ones at
    // their indexes and stops an earlier slot's card and button from being driven again.
    engine::Animation& take = player->animation("PlayerTakeCard");
    while (take.tracks.size() > kPreparedTracks)
        take.removeTrack(static_cast<int>(take.tracks.size()) - 1);
    // Refusing here, before the button is disabled, leaves the slot open to taps when no take is
    // played.
    if (take.tracks.size() < kPreparedTracks) {
        engine::console("PlayerTakeCard of " + name + " lacks its prepared tracks");
        return;
    }
    take.tracks[1].insertKey(kTakeMark, takeTarget(slot));
    take.tracks[0].insertKey(0, frameValue(frameGiven));
    take.tracks[0].insertKey(kTakeMark, frameValue(frameTaken));

    std::string card = slotPath(slot);
    engine::Track& face = take.tracks[static_cast<std::size_t>(
        take.addTrack(card, "frame", engine::UpdateMode::Discrete))];
    // The reverse of track 0: giving frame 5 for frame 9, the flying card turns from 5 to 9 while
    // the slot turns from 9 to 5.
    face.insertKey(0, frameValue(frameTaken));
    face.insertKey(kTakeMark, frameValue(frameGiven));

    // The card cannot be tapped while it is being taken.
    slotButtons_[static_cast<std::size_t>(slot - kFirstSlot)]->disabled = true;
    engine::Track& held = take.tracks[static_cast<std::size_t>(
        take.addTrack(card + "/TouchButton", "disabled", engine::UpdateMode::Discrete))];
    // The animation itself gives the button back, at the moment the slot shows its new card.
    held.insertKey(0, true);
    held.insertKey(kTakeMark, false);

    player->spriteNumber = slot;
    player->play("PlayerTakeCard");
}

}  // namespace zibs
