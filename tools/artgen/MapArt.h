#pragma once

#include "Canvas.h"

namespace artgen {

// The pre-match screen's marks: the map's level tile and lock, the hidden-opponent and
// beaten marks of the details box, the trophies of a challenge's best step (6 frames,
// steps 2 to 7), and the backdrop of the challenge list.
void paintLevelTile(const Canvas& c);
void paintLock(const Canvas& c);
void paintUnknown(const Canvas& c);
void paintDefeat(const Canvas& c);
void paintTrophies(const Canvas& c);
void paintChallengeRoom(const Canvas& c);

}  // namespace artgen
