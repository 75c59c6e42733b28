#pragma once

#include <string>
#include <variant>

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {

// A property value, as animation keys and scene files carry them.
using Value = std::variant<bool, double, Vec2, Color, std::string>;

double asNumber(const Value& v);
// A number cut toward zero and kept within the range of an int.
int asWhole(const Value& v);
bool asBool(const Value& v);
Vec2 asVec2(const Value& v);
Color asColor(const Value& v);
std::string asString(const Value& v);

// Interpolates numbers, points and colours; other kinds switch at the end.
Value interpolate(const Value& a, const Value& b, double t);

}  // namespace engine
