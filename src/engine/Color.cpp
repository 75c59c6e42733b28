/*
 * Reads colours from hexadecimal text and blends them channel by channel, alpha included.
 */
#include "engine/Color.h"

#include <cmath>

namespace engine {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

std::uint8_t byteAt(std::string_view s, std::size_t i) {
    if (i + 1 >= s.size()) return 255;
    return static_cast<std::uint8_t>(hexDigit(s[i]) * 16 + hexDigit(s[i + 1]));
}

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

Color Color::fromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    Color c;
    // Too short a text gives the default, opaque white; a lone seventh digit is ignored.
    if (hex.size() < 6) return c;
    c.r = byteAt(hex, 0);
    c.g = byteAt(hex, 2);
    c.b = byteAt(hex, 4);
    c.a = hex.size() >= 8 ? byteAt(hex, 6) : 255;
    return c;
}

// Expects t from 0 to 1, as nothing is clamped: 200 toward 100 at 0.25 gives 175.
Color lerp(Color a, Color b, double t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

}  // namespace engine
