#pragma once

#include <functional>

#include "table/rules/Deck.h"

namespace zibs {

// One cheating swap between the two opponents: `helpedSeat` (1 or 3) receives the card at
// `otherIndex` (0 to 3) of the other opponent's hand, whose value is `value`.
struct CheatSwap {
    int helpedSeat = 0;
    int value = 0;
    int otherIndex = 0;
    bool operator==(const CheatSwap&) const = default;
};

struct CheatChoice {
    enum class Kind { HoldsFour, Swap, None } kind = Kind::None;
    CheatSwap swap;
};

// Which card the opponents pass each other, if any. Nothing is changed.
CheatChoice chooseCheat(const Deck& deck);

// The opponents' cheating: 0 when one of them already holds four of a kind, 1 when a swap
// was made (the animation is played first), -1 when no card helps.
int triche(Deck& deck, const std::function<void()>& playTricheAnimation);

// The helped seat gives back its last card whose value differs from `value`, and takes the
// other opponent's card at `otherIndex`. Returns 1, or 0 when the request is impossible
// (reported on the console, nothing changes).
int exchangeTriche(Deck& deck, int helpedSeat, int value, int otherIndex);

}  // namespace zibs
