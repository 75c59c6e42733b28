#pragma once

#include "Canvas.h"
#include "Character.h"

namespace artgen {

// How an opponent holds its head for frame 0 (facing the human), 1 (thinking, the third
// pose) and 2 (turned toward its partner across the table).
Pose opponentPose(int frame);

// Score faces, 120 x 120 frames of a duo: ours sad, neutral, happy; a pair's
// happy, neutral, sad twice (frames 3 sad, 4 neutral, 5 happy).
void paintOurFaces(const Canvas& c);
void paintTheirFaces(const Canvas& c, int pair);

}  // namespace artgen
