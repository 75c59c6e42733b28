#pragma once

#include "Canvas.h"

namespace artgen {

// Left-seat bodies (8 frames of 220 x 300, facing right): sheet 1 or 2.
// The neck sits at (+12, -78) from a frame's centre.
void paintBodySheet(const Canvas& c, int sheet);
// Left-seat arms (16 frames of kArm x kArmH): 2f at rest, 2f + 1 holding the dealt cards
// where the pair of body f has them land. The shoulder sits at (-4, -56) from a frame's
// centre. The frames are no taller than the arms reach, since every picture the table
// shows stays in memory whole.
constexpr int kArm = 300;
constexpr int kArmH = 214;
void paintArmSheet(const Canvas& c, int sheet);
// The champions' gloved arms: rest and holding cards.
void paintChampionArms(const Canvas& c);
// The partner at the top of the table: torso, then two arm frames of kPartnerArmW x
// kPartnerArmH, the second holding the dealt cards up before the chest.
constexpr int kPartnerArmW = 260;
constexpr int kPartnerArmH = 240;
void paintPartnerBody(const Canvas& c);
void paintPartnerArms(const Canvas& c);
// A small fan of four face-down cards around (x, y).
void paintCardFan(const Canvas& c, double x, double y, double scale, double tilt);

}  // namespace artgen
