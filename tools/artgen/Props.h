#pragma once

#include "Canvas.h"

namespace artgen {

// The small drawings that only signs show, each centred on the origin.
void paintFinger(const Canvas& c, const Rgb& skin);  // a raised index finger
void paintPalm(const Canvas& c, const Rgb& skin);    // an open hand
void paintThumb(const Canvas& c, const Rgb& skin);   // a thumb up
void paintCup(const Canvas& c);                      // a steaming coffee cup
void paintRaisedArm(const Canvas& c, const Rgb& skin, const Rgb& sleeve);

}  // namespace artgen
