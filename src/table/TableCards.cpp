/*
 * Turns two taps on the human's card places into one swap in the deck. The first tap only marks
 * its place; the second swaps, asks for a computer pass and drops the selection.
 */
#include "table/TableCards.h"

#include "engine/Button.h"
#include "engine/Sprite.h"
#include "table/GameTable.h"
#include "table/Jeu.h"
#include "table/rules/Selection.h"

namespace zibs {

void _on_TouchButton_pressed(GameTable& t, int place) {
    Jeu& jeu = *t.Jeu1;
    // With nothing selected on the table, a place left in Select is dropped, so this tap counts as
    // a first one.
    if (t.comptSelect == 0) jeu.Select.reset();
    std::optional<CardSwap> swap = tapCard(jeu.Select, place);
    if (!swap) {
        t.mark(place).show();
        t.comptSelect = 1;
        return;
    }
    jeu.deck.swap(swap->from, swap->to);
    if (swap->rearranged) t.echangeMesCartes = true;
    for (int i : {swap->from, swap->to})
        if (i >= 16) t.card(i).setFrame(t.PosToFrame(i));
    t.requestPass();
    t.cancelSelection();
}

void connectCardButtons(GameTable& t) {
    for (int place : RoundTable::kPlaces)
        t.cardButton(place).pressed.connect(t.lifetime(),
                                            [&t, place] { _on_TouchButton_pressed(t, place); });
}

}  // namespace zibs
