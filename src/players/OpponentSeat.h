#pragma once

// What belongs to one opponent seat in the opponents' shared behaviour step; the step
// itself is the same on both seats. Values, held by each opponent controller.

namespace zibs {

struct OpponentSeat {
    int seat = 1;
    // The other opponent, who calls on this one's real sign.
    int ownPartner = 3;
    // The HeadPose of the human's partner when it is turned toward this seat.
    int partnerLooksHere = 0;
    // The own partner's call waits a whole 2 to 5 s drawn at each call, instead of the
    // profile's delay.
    bool drawnCallDelay = false;
};

inline constexpr OpponentSeat kLeftOpponent{1, 3, 0, false};
inline constexpr OpponentSeat kRightOpponent{3, 1, 2, true};

}  // namespace zibs
