/*
 * A pair of doubles with value arithmetic, usable in constant expressions apart from length.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double ax, double ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    // Exact comparison, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
};

// Linear interpolation between a and b.
constexpr Vec2 lerp(Vec2 a, Vec2 b, double t) {
    // From (0, 0) to (8, 4) at 0.25 gives (2, 1); t outside 0..1 goes past the ends.
    return a + (b - a) * t;
}

}  // namespace engine
