/*
 * Reads and writes card codes and classifies four values by how many match. The readers check the
 * code's shape and give 0 for a damaged one, which `cardFrame` then turns into the card back. A
 * hand goes through `count`, which gives texts, and then `handKind`, which parses them into
 * numbers.
 */
#include "table/rules/Cards.h"

#include "engine/Log.h"

namespace zibs {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool wellFormed(std::string_view code) {
    return code.size() == 3 && isDigit(code[0]) && isDigit(code[1]) && isDigit(code[2]);
}

void reportDamaged(std::string_view code) {
    engine::console("card code \"" + std::string(code) + "\" is not three digits; ignored");
}

std::vector<std::string> kindWith(const char* kind, std::initializer_list<int> named) {
    std::vector<std::string> out{kind};
    for (int v : named) out.push_back(std::to_string(v));
    return out;
}

}  // namespace

int getValeur(std::string_view code) {
    if (!wellFormed(code)) {
        reportDamaged(code);
        return 0;
    }
    return (code[1] - '0') * 10 + (code[2] - '0');
}

int suitOf(std::string_view code) {
    if (!wellFormed(code)) {
        reportDamaged(code);
        return 0;
    }
    return code[0] - '0';
}

int cardFrame(std::string_view code) {
    // The joker is tested first: its value 0 and suit 5 would otherwise fail the range check and
    // show the card back.
    if (code == kJoker) return kJokerFrame;
    const int value = getValeur(code);
    const int suit = suitOf(code);
    if (value < 1 || value > 13 || suit < 1 || suit > 4) return kCardBack;
    // Each value takes four frames, one per suit, counted from 0: "307" gives 4 * 6 + 3 - 1 = 26,
    // and "413" gives the last, 51.
    return 4 * (value - 1) + suit - 1;
}

CardCode cardCode(int value, int suit) {
    CardCode code = std::to_string(suit);
    if (value < 10) code += '0';
    return code + std::to_string(value);
}

// The tests are tried in this order; the first that holds decides.
std::vector<std::string> count(const std::array<int, 4>& values) {
    const auto [a, b, c, d] = values;
    // Four equal values would also pass the later tests, so the widest match has to come first.
    if (a == b && b == c && c == d) return kindWith("4", {});
    if ((a == b && b == c) || (a == c && c == d) || (a == b && b == d)) return kindWith("3", {a});
    if (b == c && c == d) return kindWith("3", {b});
    if ((a == b && c == d) || (a == c && b == d)) return kindWith("2", {a, d});
    // Here d equals a, so c names the second pair: 7 3 3 7 gives "2", "7", "3".
    if (a == d && b == c) return kindWith("2", {a, c});
    if (a == b || a == c || a == d) return kindWith("2", {a});
    if (b == c || b == d) return kindWith("2", {b});
    if (c == d) return kindWith("2", {c});
    return kindWith("1", {});
}

HandKind handKind(const std::vector<std::string>& counted) {
    HandKind k;
    // An empty list keeps the defaults, kind 1 and size 1.
    if (counted.empty()) return k;
    k.size = static_cast<int>(counted.size());
    k.kind = std::stoi(counted[0]);
    if (counted.size() > 1) k.a = std::stoi(counted[1]);
    if (counted.size() > 2) k.b = std::stoi(counted[2]);
    return k;
}

HandKind handKind(const std::array<int, 4>& values) {
    return handKind(count(values));
}

}  // namespace zibs
