#pragma once

#include "Canvas.h"

namespace artgen {

// End-of-challenge portraits, 2 frames of 280 x 220: frame 0 a pair cheering, frame 1
// the same pair downcast (the human side won the final).
void paintChallengePortraits(const Canvas& c, int pair);
// The human side's portrait, 2 frames of 280 x 220: frame 0 proud, frame 1 plain.
void paintOurPortraits(const Canvas& c);
// The challenge rewards, 6 frames of 200 x 200, from the first medal to the winner's cup.
void paintRewards(const Canvas& c);
// A round close button, 64 x 64.
void paintCloseButton(const Canvas& c);

}  // namespace artgen
