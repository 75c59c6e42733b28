#pragma once

// Where each pair's figure, dealt cards and Freeze snow go at the table, for the left seat,
// as plain data: read by the opponent profiles and by the picture generator, which draws
// the arms to hold the dealt cards there. A static table owned by nobody.

#include <array>

#include "engine/Vec2.h"

namespace zibs {

struct FigureArtRow {
    int bodySheet;  // 1 or 2
    int bodyFrame;
    engine::Vec2 leftBody;
    engine::Vec2 leftArm;
    bool arms3;  // arms from the third arm picture
    engine::Vec2 card;
    engine::Vec2 snowPosition;
    engine::Vec2 snowScale;
    double snowRotation;
};

const std::array<FigureArtRow, 15>& figureArtRows();

}  // namespace zibs
