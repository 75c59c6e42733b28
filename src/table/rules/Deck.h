#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "table/rules/Cards.h"

namespace zibs {

// The 52 cards of one round. Seat p holds indices 4p to 4p+3, indices 16 to 19 are the
// four middle slots and 20 to 51 the stock, next cards first.
class Deck {
  public:
    static constexpr int kSize = 52;
    static constexpr int kHandSize = 4;
    static constexpr int kMiddleFirst = 16;
    static constexpr int kStockFirst = 20;

    std::vector<CardCode> cartes;

    // Appends the 52 codes, aces first and suits in order within a value, then shuffles
    // until no hand holds three or four cards of one value. Called once per round: a
    // second call would append another 52 codes.
    void initGame2(engine::Random& random);
    // Appends the 52 codes in that order, unshuffled.
    void appendTableOrder();
    // True when no hand holds three or four cards of one value.
    bool dealAcceptable() const;

    // The values of the four cards from index `first` on (0 for a missing card).
    std::array<int, 4> values(int first) const;
    std::array<int, 4> handOf(int seat) const { return values(firstOf(seat)); }
    std::array<int, 4> middle() const { return values(kMiddleFirst); }
    static int firstOf(int seat) { return kHandSize * seat; }

    // Exchanges two cards; indices outside the deck are reported and nothing changes.
    void swap(int i, int j);
    // Next: the middle goes to the bottom of the stock and the four next stock cards
    // become the middle, so the stock never runs out.
    void rotateStock();
    // Frame on the card sheet of the card at an index (the card back when there is none).
    int frameAt(int index) const;

  private:
    bool holds(int index) const { return index >= 0 && index < static_cast<int>(cartes.size()); }
};

}  // namespace zibs
