#pragma once

#include "Canvas.h"
#include "Character.h"

namespace artgen {

// Opponent head sheet, 3 frames of 180 x 200: facing the human, thinking,
// turned toward the partner across the table. Seat 3 is drawn mirrored.
// How an opponent holds its head for frame 0 (facing), 1 (third pose) and 2 (turned).
Pose opponentPose(int frame);
void paintOpponentHeads(const Canvas& c, int pair, int seat);
// Partner head sheet: toward seat 1, facing the human, toward seat 3.
void paintPartnerHeads(const Canvas& c);

// Score faces, 120 x 120 frames of a duo: ours sad, neutral, happy; a pair's
// happy, neutral, sad twice (frames 3 sad, 4 neutral, 5 happy).
void paintOurFaces(const Canvas& c);
void paintTheirFaces(const Canvas& c, int pair);

}  // namespace artgen
