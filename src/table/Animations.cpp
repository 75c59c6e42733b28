/*
 * Plays the swap between a player and a table card by rewriting the tail of that player's
 * PlayerTakeCard animation. animCards() keeps the prepared tracks, writes the frames and target of
 * this take into them, then adds two tracks for the table sprite and its button. Both cards change
 * face at kTakeMark, when the button is released too.
 */
#include "table/Animations.h"

#include <string>

#include "engine/Button.h"
#include "engine/Log.h"
#include "table/Player.h"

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

// With Tournis set the sprite's current position is the target; middleSlot() answers when it is
// off or the sprite is missing.
engine::Vec2 Animations::takeTarget(int slot) const {
    if (Tournis)
        if (const Node* card = find(slotPath(slot))) return card->position;
    return middleSlot(slot);
}

void Animations::animCards(int seat, int frameGiven, int frameTaken, int slot) {
    std::string name = "Player" + std::to_string(seat);
    auto* player = findAs<Player>(name);
    if (!player || slot < kFirstSlot || slot > kLastSlot) {
        engine::console("no card taking for seat " + std::to_string(seat) + " and slot " +
                        std::to_string(slot));
        return;
    }
    engine::Animation& take = player->animation("PlayerTakeCard");
    // Tracks past the prepared ones are left from an earlier take. They are removed from the end,
    // so indexes 0 and 1 stay valid.
    while (take.tracks.size() > kPreparedTracks)
        take.removeTrack(static_cast<int>(take.tracks.size()) - 1);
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
    face.insertKey(0, frameValue(frameTaken));
    face.insertKey(kTakeMark, frameValue(frameGiven));

    // The card cannot be tapped while it is being taken.
    if (auto* button = findAs<engine::Button>(card + "/TouchButton")) button->disabled = true;
    // Adding a track may move the others in memory, so face must have all its keys by now.
    engine::Track& held = take.tracks[static_cast<std::size_t>(
        take.addTrack(card + "/TouchButton", "disabled", engine::UpdateMode::Discrete))];
    held.insertKey(0, true);
    held.insertKey(kTakeMark, false);

    player->spriteNumber = slot;
    player->play("PlayerTakeCard");
}

}  // namespace zibs
