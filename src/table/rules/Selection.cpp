/*
 * Turns taps into swaps, with the selection held by the caller between calls.
 */
#include "table/rules/Selection.h"

namespace zibs {

std::optional<CardSwap> tapCard(std::optional<int>& selected, int place) {
    if (!selected) {
        selected = place;
        return std::nullopt;
    }
    int from = *selected;
    selected.reset();
    // Tapping place 2 twice gives a swap from 2 to 2, marked rearranged.
    bool bothHand = from < 4 && place < 4;
    bool bothMiddle = from >= 16 && place >= 16;
    return CardSwap{from, place, bothHand || bothMiddle};
}

}  // namespace zibs
