/*
 * Keeps the 52 card codes in one vector, where a card's index alone says whether it lies in a
 * hand, the middle or the stock. Filling appends the codes and reshuffles until the deal test
 * accepts all four hands. After that, cards move by swapping two indices or by rotating what lies
 * behind the hands.
 */
#include "table/rules/Deck.h"

#include <algorithm>

#include "engine/Log.h"

namespace zibs {
namespace {

bool holdsThreeOfAKind(const std::array<int, 4>& v) {
    const auto [a, b, c, d] = v;
    // Each test leaves one card out, so four equal values pass too: 7 7 2 7 matches a, b and d.
    return (a == b && b == c) || (a == c && c == d) || (a == b && b == d) || (b == c && c == d);
}

}  // namespace

void Deck::appendTableOrder() {
    for (int value = 1; value <= 13; ++value) {
        for (int suit = 1; suit <= 4; ++suit) cartes.push_back(cardCode(value, suit));
    }
}

void Deck::initGame2(engine::Random& random) {
    appendTableOrder();
    do {
        random.shuffle(cartes);
    } while (!dealAcceptable());
}

bool Deck::dealAcceptable() const {
    for (int seat = 0; seat < 4; ++seat) {
        if (holdsThreeOfAKind(handOf(seat))) return false;
    }
    return true;
}

std::array<int, 4> Deck::values(int first) const {
    std::array<int, 4> out{};
    for (int i = 0; i < 4; ++i) {
        if (holds(first + i)) out[i] = getValeur(cartes[first + i]);
    }
    return out;
}

void Deck::swap(int i, int j) {
    if (!holds(i) || !holds(j)) {
        engine::console("deck swap of " + std::to_string(i) + " and " + std::to_string(j) +
                        " is outside the deck; ignored");
        return;
    }
    std::swap(cartes[i], cartes[j]);
}

void Deck::rotateStock() {
    if (cartes.size() != kSize) {
        engine::console("deck holds " + std::to_string(cartes.size()) +
                        " cards instead of 52; the stock stays as it is");
        return;
    }
    // Indices 20 to 51 move down to 16 to 47 and the old middle lands on 48 to 51; the hands stay
    // put.
    std::rotate(cartes.begin() + kMiddleFirst, cartes.begin() + kStockFirst, cartes.end());
}

int Deck::frameAt(int index) const {
    return holds(index) ? cardFrame(cartes[index]) : kCardBack;
}

}  // namespace zibs
