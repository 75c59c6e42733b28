#include "table/rules/ExchangeChoice.h"

#include <array>
#include <optional>

#include "engine/Log.h"

namespace zibs {
namespace {

// The seat's hand and the middle, with the deck indices they start at.
struct View {
    std::array<int, 4> hand;
    std::array<int, 4> middle;
    int first;
};

// Index (0 to 3) of the first entry equal to, or differing from, a value.
std::optional<int> firstEqual(const std::array<int, 4>& v, int value) {
    for (int i = 0; i < 4; ++i) {
        if (v[i] == value) return i;
    }
    return std::nullopt;
}

std::optional<int> firstOther(const std::array<int, 4>& v, int value, int alsoAvoid = -1) {
    for (int i = 0; i < 4; ++i) {
        if (v[i] != value && v[i] != alsoAvoid) return i;
    }
    return std::nullopt;
}

Decision nothing() {
    return {};
}

// Take middle slot `slot` (0 to 3) and give the first hand card that is neither `kept`
// nor `alsoKept`.
Decision take(const View& view, int slot, int kept, int alsoKept = -1, bool special = false) {
    const auto give = firstOther(view.hand, kept, alsoKept);
    if (!give) return nothing();
    return {Decision::Kind::Exchange, {Deck::kMiddleFirst + slot, view.first + *give, special}};
}

Decision takeFirstHolding(const View& view, int value) {
    const auto slot = firstEqual(view.middle, value);
    return slot ? take(view, *slot, value) : nothing();
}

// First slot, in slot order, whose value one of the hand's cards also has.
std::optional<int> firstSlotMatchingHand(const View& view) {
    for (int slot = 0; slot < 4; ++slot) {
        if (firstEqual(view.hand, view.middle[slot])) return slot;
    }
    return std::nullopt;
}

Decision decideThree(const View& view, int t, bool surdoue, engine::Random& random) {
    if (firstEqual(view.middle, t)) return takeFirstHolding(view, t);
    // The gifted player sometimes throws the odd card away on the chance of a better middle.
    if (surdoue && random.whole(1, 9) == 1) return take(view, 0, t);
    return nothing();
}

Decision decideTwoPairs(const View& view, int a, int b) {
    for (int slot = 0; slot < 4; ++slot) {
        if (view.middle[slot] == a) return take(view, slot, a);
        if (view.middle[slot] == b) return take(view, slot, b);
    }
    return nothing();
}

Decision decideOnePair(const View& view, int a) {
    if (firstEqual(view.middle, a)) return takeFirstHolding(view, a);
    // No card for the pair: match one of the odd cards instead, so the hand holds two pairs.
    const auto slot = firstSlotMatchingHand(view);
    if (!slot) return nothing();
    return take(view, *slot, view.middle[*slot], a, true);
}

// The value the gifted player goes for when the middle holds at least a pair.
std::optional<int> middleTarget(const View& view) {
    const HandKind middle = handKind(view.middle);
    if (middle.isFour()) return view.middle[0];
    if (middle.isAllDifferent()) return std::nullopt;
    return middle.a;
}

Decision decideAllDifferent(const View& view, bool surdoue) {
    if (const auto slot = firstSlotMatchingHand(view)) {
        return take(view, *slot, view.middle[*slot]);
    }
    if (!surdoue) return nothing();
    const auto target = middleTarget(view);
    return target ? takeFirstHolding(view, *target) : nothing();
}

}  // namespace

Decision decideExchange(const Deck& deck, int seat, bool surdoue, engine::Random& random) {
    if (seat < 0 || seat > 3) {
        engine::console("computer exchange asked for seat " + std::to_string(seat) +
                        ", which does not exist; nothing done");
        return nothing();
    }
    const View view{deck.handOf(seat), deck.middle(), Deck::firstOf(seat)};
    const HandKind hand = handKind(view.hand);
    if (hand.isFour()) return {Decision::Kind::Zibs, {}};
    if (hand.isThree()) return decideThree(view, hand.a, surdoue, random);
    if (hand.isTwoPairs()) return decideTwoPairs(view, hand.a, hand.b);
    if (hand.isOnePair()) return decideOnePair(view, hand.a);
    return decideAllDifferent(view, surdoue);
}

std::string IA(Deck& deck, int seat, bool surdoue, engine::Random& random,
               const std::function<bool(int seat)>& takeAnimationPlaying,
               const std::function<void(int seat, int frameGiven, int frameTaken, int slot)>&
                   startTakeAnimation) {
    const Decision decision = decideExchange(deck, seat, surdoue, random);
    if (decision.kind == Decision::Kind::Zibs) return "zibs";
    if (decision.kind == Decision::Kind::Nothing) return "";
    const Exchange& ex = decision.exchange;
    if (takeAnimationPlaying && takeAnimationPlaying(seat)) return "No";
    // The animation is built from the cards as they stand; the deck changes at once after.
    if (startTakeAnimation) {
        startTakeAnimation(seat, deck.frameAt(ex.handIndex), deck.frameAt(ex.slot), ex.slot);
    }
    deck.swap(ex.slot, ex.handIndex);
    return "exchange";
}

}  // namespace zibs
