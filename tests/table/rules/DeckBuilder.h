#pragma once

#include <array>
#include <map>

#include "table/rules/Deck.h"

namespace zibs::test {

// A full deck of 52 distinct cards with chosen values at chosen places: each entry maps the
// first index of four cards (4 × seat, or 16 for the middle) to their values. Every other
// place gets one of the cards left over, in order.
inline Deck deckWith(const std::map<int, std::array<int, 4>>& groups) {
    std::array<int, 14> usedSuits{};
    auto take = [&](int value) { return cardCode(value, ++usedSuits[value]); };
    Deck deck;
    deck.cartes.assign(Deck::kSize, "");
    for (const auto& [first, values] : groups) {
        for (int i = 0; i < 4; ++i) deck.cartes[first + i] = take(values[i]);
    }
    int value = 1;
    for (auto& code : deck.cartes) {
        if (!code.empty()) continue;
        while (usedSuits[value] == 4) ++value;
        code = take(value);
    }
    return deck;
}

}  // namespace zibs::test
