/*
 * Keeps the state that round tables share: card nodes, deck pointer, selection and pass count.
 * ready finds the nodes, the derived table supplies the deck and calls dealt, and requestPass then
 * starts passes that each report back through passEnded.
 */
#include "table/round/RoundTable.h"

#include "engine/Button.h"
#include "engine/Require.h"
#include "engine/Sprite.h"
#include "services/Audio.h"
#include "services/Services.h"
#include "table/round/Jeu.h"

namespace zibs {

Jeu& RoundTable::deck() const {
    // Valid only after useDeck; hasDeck tells whether that has happened.
    return *jeu1_;
}

void RoundTable::dealAgain() {
    fours_ = {};
    // Only flags change here; the match table deals when its ready next finds this one set.
    start_ = true;
    selectionOpen_ = false;
}

void RoundTable::dealt() {
    start_ = false;
    rearranged_ = false;
}

void RoundTable::playCue(const std::string& cue) {
    audio(*this).play(cue);
}

void RoundTable::requestPass() {
    // Counted before the pass starts, so a lone pass finds 1 and may act.
    passesAsked_ += 1;
    game();
}

void RoundTable::passEnded() {
    passesAsked_ -= 1;
    rearranged_ = false;
}

namespace {

std::size_t slotOf(int place) {
    // Packs the places into eight slots: 3 stays 3, 16 becomes 4 and 19 becomes 7. Only values
    // from kPlaces are valid.
    return static_cast<std::size_t>(place < 4 ? place : place - 12);
}

}  // namespace

void RoundTable::ready() {
    using engine::require;
    for (int place : kPlaces) {
        std::string sprite = "Sprite" + std::to_string(place);
        cards_[slotOf(place)] = &require<engine::Sprite>(*this, sprite);
        cardButtons_[slotOf(place)] = &require<engine::Button>(*this, sprite + "/TouchButton");
        marks_[slotOf(place)] = &require<engine::Node>(*this, sprite + "/TouchButton/Select");
    }
}

engine::Sprite& RoundTable::card(int place) const {
    return *cards_[slotOf(place)];
}

engine::Button& RoundTable::cardButton(int place) const {
    return *cardButtons_[slotOf(place)];
}

engine::Node& RoundTable::mark(int place) const {
    return *marks_[slotOf(place)];
}

int RoundTable::PosToFrame(int index) const {
    return deck().posToFrame2(index);
}

void RoundTable::DisplayCards(int first) {
    // first must be 0 or 16, as other starts reach places without a sprite.
    for (int i = first; i < first + 4; ++i) card(i).setFrame(PosToFrame(i));
}

void RoundTable::cancelSelection() {
    for (int place : kPlaces) mark(place).hide();
    // The deck's index and the open flag are cleared together, so neither outlives the other.
    deck().Select.reset();
    selectionOpen_ = false;
}

RoundTable& RoundTable::of(engine::Node& component) {
    return engine::requireRoot<RoundTable>(component);
}

}  // namespace zibs
