/*
 * Lets seats 1 and 3 improve each other's hands by swapping one card. `triche` asks `chooseCheat`
 * for a plan, which only reads the deck, and passes it to `exchangeTriche`, which makes the swap.
 * Both hands keep four cards because the card received is paid for with one given back.
 */
#include "table/rules/Cheating.h"

#include <array>
#include <optional>

#include "engine/Log.h"

namespace zibs {
namespace {

constexpr int kLeft = 1;
constexpr int kRight = 3;

using Hand = std::array<int, 4>;

// `orValue` lets one scan look for either value of two pairs; its default, -1, is no card value.
std::optional<int> firstOf(const Hand& hand, int value, int orValue = -1) {
    for (int i = 0; i < 4; ++i) {
        if (hand[i] == value || hand[i] == orValue) return i;
    }
    return std::nullopt;
}

CheatChoice swapTo(int helpedSeat, const Hand& other, int index) {
    return {CheatChoice::Kind::Swap, {helpedSeat, other[index], index}};
}

// Rules for a helped seat holding three of a kind or one pair: it receives the other seat's
// first card of that value.
std::optional<CheatChoice> completeSet(int helpedSeat, const HandKind& helped, const Hand& other,
                                       bool wanted) {
    if (!wanted) return std::nullopt;
    const auto index = firstOf(other, helped.a);
    if (!index) return std::nullopt;
    return swapTo(helpedSeat, other, *index);
}

// Any value both seats hold: the left seat's cards in order, the right seat's for each.
std::optional<CheatChoice> anyCommonValue(const Hand& left, const Hand& right) {
    for (int value : left) {
        if (const auto index = firstOf(right, value)) return swapTo(kLeft, right, *index);
    }
    return std::nullopt;
}

CheatChoice none() {
    return {};
}

}  // namespace

// A four of a kind in either hand ends the search. Otherwise the first rule that finds a card
// wins: three of a kind, one pair, two pairs, then any shared value, with the left seat tried
// before the right. Left 7 7 2 9 against right 4 7 1 3 helps seat 1 with the 7 at index 1.
CheatChoice chooseCheat(const Deck& deck) {
    const Hand left = deck.handOf(kLeft);
    const Hand right = deck.handOf(kRight);
    const HandKind l = handKind(left);
    const HandKind r = handKind(right);
    if (l.isFour() || r.isFour()) return {CheatChoice::Kind::HoldsFour, {}};

    if (auto c = completeSet(kLeft, l, right, l.isThree())) return *c;
    if (auto c = completeSet(kRight, r, left, r.isThree())) return *c;
    if (auto c = completeSet(kLeft, l, right, l.isOnePair())) return *c;
    if (auto c = completeSet(kRight, r, left, r.isOnePair())) return *c;
    if (l.isTwoPairs()) {
        if (const auto index = firstOf(right, l.a, l.b)) return swapTo(kLeft, right, *index);
    }
    // Two pairs on the right are either helped from the left or left alone.
    if (r.isTwoPairs()) {
        const auto index = firstOf(left, r.a, r.b);
        return index ? swapTo(kRight, left, *index) : none();
    }
    if (auto c = anyCommonValue(left, right)) return *c;
    return none();
}

// Gives 1 after a swap, 0 when a seat already holds four of a kind, and -1 when no swap was found
// or made. The animation callback may be empty, and it runs before the deck changes.
int triche(Deck& deck, const std::function<void()>& playTricheAnimation) {
    const CheatChoice choice = chooseCheat(deck);
    if (choice.kind == CheatChoice::Kind::HoldsFour) return 0;
    if (choice.kind == CheatChoice::Kind::None) return -1;
    if (playTricheAnimation) playTricheAnimation();
    const CheatSwap& s = choice.swap;
    return exchangeTriche(deck, s.helpedSeat, s.value, s.otherIndex) == 1 ? 1 : -1;
}

int exchangeTriche(Deck& deck, int helpedSeat, int value, int otherIndex) {
    if ((helpedSeat != kLeft && helpedSeat != kRight) || otherIndex < 0 || otherIndex > 3) {
        engine::console("cheating swap for seat " + std::to_string(helpedSeat) + ", card " +
                        std::to_string(otherIndex) + " is impossible; ignored");
        return 0;
    }
    const Hand helped = deck.handOf(helpedSeat);
    // The card given back is the last one of another value, so matching cards are kept: 7 7 4 9
    // receiving a 7 gives up the 9 and becomes 7 7 4 7.
    for (int i = 3; i >= 0; --i) {
        if (helped[i] == value) continue;
        const int otherSeat = helpedSeat == kLeft ? kRight : kLeft;
        deck.swap(Deck::firstOf(helpedSeat) + i, Deck::firstOf(otherSeat) + otherIndex);
        return 1;
    }
    engine::console("cheating swap: seat " + std::to_string(helpedSeat) +
                    " holds no card to give back; ignored");
    return 0;
}

}  // namespace zibs
