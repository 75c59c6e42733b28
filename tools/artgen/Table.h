#pragma once

#include "Canvas.h"

namespace artgen {

void paintTable(const Canvas& c);
void paintChair(const Canvas& c);

// Backgrounds, fully opaque and even all over (they are shown off-centre).
void paintCafeRoom(const Canvas& c);
void paintBombRoom(const Canvas& c);
void paintSwirlRoom(const Canvas& c);
void paintClassroom(const Canvas& c);

}  // namespace artgen
