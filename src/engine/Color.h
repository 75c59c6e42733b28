#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;

    // Six hexadecimal digits, red, green, blue (an optional leading '#' and two more
    // digits for alpha are accepted). Unreadable digits count as 0.
    static Color fromHex(std::string_view hex);
    static constexpr Color white() { return {255, 255, 255, 255}; }
    static constexpr Color black() { return {0, 0, 0, 255}; }
};

Color lerp(Color a, Color b, double t);

}  // namespace engine
