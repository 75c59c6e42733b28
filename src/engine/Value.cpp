/*
 * Turns a Value of any kind into the type a caller wants, with a fixed fallback for kinds that do
 * not convert, and blends two values for animation. Each conversion tries its own kind first, then
 * the others it accepts.
 */
#include "engine/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

double asNumber(const Value& v) {
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
}

int asWhole(const Value& v) {
    double d = asNumber(v);
    // NaN passes through clamp, and casting it to int would be undefined.
    if (std::isnan(d)) return 0;
    return static_cast<int>(
        std::clamp(d, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

bool asBool(const Value& v) {
    if (auto b = std::get_if<bool>(&v)) return *b;
    if (auto d = std::get_if<double>(&v)) return *d != 0;
    return false;
}

Vec2 asVec2(const Value& v) {
    if (auto p = std::get_if<Vec2>(&v)) return *p;
    if (auto d = std::get_if<double>(&v)) return {*d, *d};
    return {};
}

Color asColor(const Value& v) {
    if (auto c = std::get_if<Color>(&v)) return *c;
    if (auto s = std::get_if<std::string>(&v)) return Color::fromHex(*s);
    return Color::white();
}

std::string asString(const Value& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto d = std::get_if<double>(&v)) {
        // Only a number within the range of a long long can be cut to one.
        if (std::abs(*d) < 9.2e18) {
            auto whole = static_cast<long long>(*d);
            // Whole numbers lose their decimals: 3.0 gives 3, while 2.5 falls through to 2.500000.
            if (static_cast<double>(whole) == *d) return std::to_string(whole);
        }
        return std::to_string(*d);
    }
    return {};
}

Value interpolate(const Value& a, const Value& b, double t) {
    // Kinds that differ cannot be blended, so a holds until t reaches 1.
    if (a.index() != b.index()) return t < 1 ? a : b;
    // Here t is not clamped: 10 to 20 at 1.5 gives 25.
    if (auto d = std::get_if<double>(&a)) return *d + (std::get<double>(b) - *d) * t;
    if (auto p = std::get_if<Vec2>(&a)) return lerp(*p, std::get<Vec2>(b), t);
    if (auto c = std::get_if<Color>(&a)) return lerp(*c, std::get<Color>(b), t);
    return t < 1 ? a : b;
}

}  // namespace engine
