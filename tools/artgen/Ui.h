#pragma once

#include "Canvas.h"

namespace artgen {

// Glossy rounded button filling the picture, without a caption.
void paintButton(const Canvas& c, const Rgb& colour);
void paintSelect(const Canvas& c);
void paintBubble(const Canvas& c);
void paintPopup(const Canvas& c);
void paintHeader(const Canvas& c);
void paintArrow(const Canvas& c);
void paintTopMenu(const Canvas& c);
void paintLives(const Canvas& c);
void paintCounter(const Canvas& c);

// Timer, bomb and rewards.
void paintChrono(const Canvas& c);
void paintBomb(const Canvas& c);
void paintExplosion(const Canvas& c);
void paintConfetti(const Canvas& c);
void paintStar(const Canvas& c);
void paintMedal(const Canvas& c);
void paintDigits(const Canvas& c);

}  // namespace artgen
