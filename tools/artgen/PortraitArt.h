#pragma once

#include "Canvas.h"

namespace artgen {

// The fifteen pairs as the pre-match screen shows them. Sheets of 5 x 3 frames, frame =
// pair index: the details box's portraits and the map's round medallions.
void paintPortraitSheet(const Canvas& c);
void paintMapFigures(const Canvas& c);
// One pair's two heads for the score recaps, by picture number (its own order).
void paintRecapHead(const Canvas& c, int picture);

// The pair drawn on recap picture n.
int pairOfRecapPicture(int picture);

}  // namespace artgen
