#pragma once

#include "table/rules/BubbleKind.h"
#include "table/rules/Deck.h"

namespace zibs {

class GameTable;
class RoundTable;

// Four of a kind in a computer seat's hand: the four values are equal.
bool holdsFour(const Deck& deck, int seat);
// The human's test, where each joker counts as every value.
bool humanHoldsFour(const Deck& deck);

// The human's three call buttons and the big announcement that follows each.
void _on_Zibs_pressed(GameTable& t);
void _on_Double_Zibs_pressed(GameTable& t);
void _on_Contre_Zibs_pressed(GameTable& t);
// On any round table: the screen's `Animations/Annonces` shows the call's caption.
void annonce(RoundTable& t, BubbleKind kind);
void connectCallButtons(GameTable& t);

}  // namespace zibs
