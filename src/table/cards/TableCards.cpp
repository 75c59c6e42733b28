/*
 * Turns taps on the card buttons into an exchange of two cards. A tap that yields no swap marks
 * its card and opens the selection; one that completes a swap changes the deck and closes it. The
 * middle's animations tell middleFlight when its cards leave and land, and taps it refuses are
 * dropped.
 */
#include "table/cards/TableCards.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "table/cards/CardsToMiddle.h"
#include "table/round/Jeu.h"
#include "table/round/RoundTable.h"
#include "table/rules/Selection.h"

namespace zibs {

void _on_TouchButton_pressed(RoundTable& t, int place) {
    if (t.middleFlight().refuses(place)) {
        engine::console("middle card " + std::to_string(place) +
                        " is still on its way: the tap is ignored");
        return;
    }
    Jeu& jeu = t.deck();
    // With no selection open, a leftover first tap must not pair with this one.
    if (!t.selectionOpen()) jeu.Select.reset();
    std::optional<CardSwap> swap = tapCard(jeu.Select, place);
    if (!swap) {
        t.mark(place).show();
        t.openSelection();
        return;
    }
    // The swap comes before the redraw, which asks jeu for the frame by place; for places 2 and 17
    // only 17 is redrawn here.
    jeu.deck.swap(swap->from, swap->to);
    if (swap->rearranged) t.noteRearranged();
    for (int i : {swap->from, swap->to})
        if (i >= 16) t.card(i).setFrame(jeu.posToFrame2(i));
    t.requestPass();
    t.cancelSelection();
}

void connectCardButtons(RoundTable& t, engine::AnimationPlayer& toSide,
                        engine::AnimationPlayer& toMiddle) {
    auto takeOff = [&t](const std::string&) { t.middleFlight().takeOff(); };
    toSide.started.connect(t.lifetime(), takeOff);
    toMiddle.started.connect(t.lifetime(), takeOff);
    toMiddle.finished.connect(t.lifetime(), [&t](const std::string& name) {
        if (name == CardsToMiddle::kToMiddle) t.middleFlight().land();
    });
    for (int place : RoundTable::kPlaces)
        t.cardButton(place).pressed.connect(t.lifetime(),
                                            [&t, place] { _on_TouchButton_pressed(t, place); });
}

}  // namespace zibs
