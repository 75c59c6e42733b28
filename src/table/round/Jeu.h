#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"
#include "table/rules/Deck.h"

namespace zibs {

class Animations;
class RoundTable;

// The round's deck node: the 52 cards, the human's selection and the computer players'
// choices, which change the deck at once and leave the animation to show it. Serves every
// round table; the screen's tree owns it.
class Jeu : public engine::Node {
  public:
    Jeu() : Node("Jeu") {}

    Deck deck;
    std::vector<CardCode>& cartes() { return deck.cartes; }
    // Index in the deck of the card the human has selected (0-3 or 16-19), or none.
    std::optional<int> Select;
    bool flagSurdoue = false;

    void initGame2();
    int getValeur(const CardCode& c) const { return zibs::getValeur(c); }
    int posToFrame2(int index) const { return deck.frameAt(index); }
    // A computer seat's turn: "zibs", "exchange", "No" or "" (nothing to do).
    std::string IA(int seat);
    // The cheating swap between the two opponents: 0, 1 or -1.
    int triche();

    void ready() override;

  private:
    RoundTable* table_ = nullptr;
    Animations* animations_ = nullptr;
};

}  // namespace zibs
