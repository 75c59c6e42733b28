#pragma once

#include "Canvas.h"

namespace artgen {

enum class Suit { Heart = 1, Diamond = 2, Club = 3, Spade = 4 };

// Paths of common symbols, centred on (cx, cy) and about size units tall.
void suitPath(const Canvas& c, Suit suit, double cx, double cy, double size);
void starPath(const Canvas& c, double cx, double cy, double outer, double inner, int points,
              double rotation = -kPi / 2);
void burstPath(const Canvas& c, double cx, double cy, double outer, double inner, int points,
               unsigned seed);

bool isRed(Suit suit);

}  // namespace artgen
