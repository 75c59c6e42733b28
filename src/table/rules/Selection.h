#pragma once

#include <optional>

namespace zibs {

// The human's two-tap exchange on the eight card places (hand 0 to 3, middle 16 to 19):
// the first tap selects a card, the second swaps it with the tapped one.
struct CardSwap {
    int from = 0;
    int to = 0;
    // Both places in the hand, or both in the middle: the human only rearranged.
    bool rearranged = false;
};

// A tap on a place: with nothing selected, selects it; with a place selected, clears the
// selection and gives the swap to make.
std::optional<CardSwap> tapCard(std::optional<int>& selected, int place);

// The middle cards are in flight from the moment they leave for the stock, or come in at
// Start, until the new middle has landed. A middle place takes no tap in that time: the
// card under the finger is not the one the place will hold.
class MiddleFlight {
  public:
    void takeOff() { landed_ = false; }
    void land() { landed_ = true; }
    bool refuses(int place) const { return place >= 16 && !landed_; }

  private:
    bool landed_ = false;  // before Start the middle has not come in yet
};

// A computer player taking the selected middle card away cancels the selection.
constexpr bool selectionLostBy(const std::optional<int>& selected, int takenPlace) {
    return selected == takenPlace;
}

}  // namespace zibs
