#pragma once

#include "Canvas.h"

namespace artgen {

// Left-seat bodies (8 frames of 220 x 300, facing right): sheet 1 or 2.
// The neck sits at (+12, -78) from a frame's centre.
void paintBodySheet(const Canvas& c, int sheet);
// Left-seat arms (16 frames of 160 x 160): 2f at rest, 2f + 1 holding cards.
// The shoulder sits at (-4, -56) from a frame's centre.
void paintArmSheet(const Canvas& c, int sheet);
// The champions' gloved arms: rest and holding cards.
void paintChampionArms(const Canvas& c);
// The partner at the top of the table: torso, then two arm frames.
void paintPartnerBody(const Canvas& c);
void paintPartnerArms(const Canvas& c);
// A small fan of four face-down cards around (x, y).
void paintCardFan(const Canvas& c, double x, double y, double scale, double tilt);

}  // namespace artgen
