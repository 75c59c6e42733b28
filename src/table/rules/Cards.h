#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zibs {

// A card is written as three characters: the suit digit 1 to 4, then the value "01" (ace) to
// "13" (king). "500" is the joker, value 0.
using CardCode = std::string;

inline constexpr std::string_view kJoker = "500";
inline constexpr int kJokerFrame = 52;
inline constexpr int kCardBack = 53;

// Value of a card: 1 to 13, 0 for the joker. A damaged code is reported and reads as 0.
int getValeur(std::string_view code);
// Suit of a card: 1 to 4 (5 for the joker). A damaged code is reported and reads as 0.
int suitOf(std::string_view code);
// Frame of the card on the card sheet; a damaged code shows the card back.
int cardFrame(std::string_view code);
// Code of the card of a value and a suit, e.g. (7, 3) gives "307".
CardCode cardCode(int value, int suit);

// Classification of four values, in the order they are held: the kind ("4", "3", "2", "1")
// followed by the values that the kind names, as decimal texts. Two pairs give three
// entries, one pair two; the first value of two pairs is the pair holding the first card.
std::vector<std::string> count(const std::array<int, 4>& values);

// The same classification in a form to reason with. `a` and `b` are the named values
// (0 when not named); `size` is the number of entries `count` gives, so two pairs are
// kind 2 with size 3 and one pair kind 2 with size 2.
struct HandKind {
    int kind = 1;
    int a = 0;
    int b = 0;
    int size = 1;

    bool isFour() const { return kind == 4; }
    bool isThree() const { return kind == 3; }
    bool isTwoPairs() const { return kind == 2 && size == 3; }
    bool isOnePair() const { return kind == 2 && size == 2; }
    bool isAllDifferent() const { return kind == 1; }
    bool operator==(const HandKind&) const = default;
};

HandKind handKind(const std::vector<std::string>& counted);
HandKind handKind(const std::array<int, 4>& values);

}  // namespace zibs
