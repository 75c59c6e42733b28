/*
 * Small vector types and helpers for the drawing code, together with a repeatable random generator
 * whose only state is one 32-bit number advanced by each draw.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace artgen {

constexpr double kPi = std::numbers::pi;

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
    double length() const { return std::hypot(x, y); }
};

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
    constexpr double dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    double length() const { return std::sqrt(dot(*this)); }
    // A zero vector comes back unchanged, which avoids a division by zero; the result then has
    // length 0, not 1.
    Vec3 normalized() const {
        const double l = length();
        return l > 0 ? *this * (1.0 / l) : *this;
    }
};

// On a canvas with y pointing down, growing angles turn clockwise.
inline Vec2 polar(Vec2 c, double radius, double angle) {
    return {c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)};
}

inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Small deterministic generator so every build draws the same pictures.
class Rng {
  public:
    // Seed 0 starts at 12345, because the shifts and xors in next() could never leave a state of
    // 0.
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The low 24 bits over 2^24 give a value from 0 up to, but not including, 1.
        return static_cast<double>(state_ & 0xffffff) / static_cast<double>(0x1000000);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint32_t state_;
};

}  // namespace artgen
