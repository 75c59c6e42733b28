#pragma once

#include <functional>
#include <string>

#include "engine/Random.h"
#include "table/rules/Deck.h"

namespace zibs {

// One computer swap: the middle slot to take (16 to 19) and the deck index of the hand card
// given in return (4s to 4s+3). `special` marks the discard that turns one pair into two.
struct Exchange {
    int slot = 0;
    int handIndex = 0;
    bool special = false;
    bool operator==(const Exchange&) const = default;
};

struct Decision {
    enum class Kind { Zibs, Exchange, Nothing } kind = Kind::Nothing;
    Exchange exchange;
};

// What a computer seat does with its hand and the middle. `surdoue` turns on the gifted
// rules, which may draw from `random`. Nothing is changed.
Decision decideExchange(const Deck& deck, int seat, bool surdoue, engine::Random& random);

// One turn of a computer seat: "zibs" (four of a kind, nothing swapped), "exchange" (the
// take animation was started, then the two cards swapped), "No" (a swap was chosen but the
// seat's previous take animation still plays; nothing changes) or "" (nothing useful).
std::string IA(Deck& deck, int seat, bool surdoue, engine::Random& random,
               const std::function<bool(int seat)>& takeAnimationPlaying,
               const std::function<void(int seat, int frameGiven, int frameTaken, int slot)>&
                   startTakeAnimation);

}  // namespace zibs
