#pragma once

#include "Canvas.h"
#include "Shapes.h"

namespace artgen {

// Card sheet: 9 x 6 cells of 140 x 196, frame 4 (value - 1) + suit - 1,
// 52 the joker and 53 the back.
constexpr int kCardW = 140;
constexpr int kCardH = 196;

void paintCardSheet(const Canvas& c);
void paintCardBack(const Canvas& c, double scale = 1.0);
void paintStockPile(const Canvas& c);

// Court figures and the joker, drawn around the card centre.
void paintCourt(const Canvas& c, int value, Suit suit);
void paintJokerFace(const Canvas& c);

Rgb suitColour(Suit suit);

}  // namespace artgen
