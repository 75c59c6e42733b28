#pragma once

#include <algorithm>
#include <cstdint>

namespace artgen {

// A flat colour with alpha, components in [0, 1].
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Rgb hex(std::uint32_t v, double alpha = 1.0) {
        return {static_cast<double>((v >> 16) & 0xff) / 255.0,
                static_cast<double>((v >> 8) & 0xff) / 255.0, static_cast<double>(v & 0xff) / 255.0,
                alpha};
    }

    constexpr Rgb mix(const Rgb& o, double k) const {
        return {r + (o.r - r) * k, g + (o.g - g) * k, b + (o.b - b) * k, a + (o.a - a) * k};
    }
    // Darker version, toward a deep warm shadow rather than pure black.
    constexpr Rgb shade(double k) const {
        return mix(Rgb{0.12, 0.06, 0.14, a}, std::clamp(k, 0.0, 1.0));
    }
    constexpr Rgb tint(double k) const { return mix(Rgb{1, 1, 1, a}, std::clamp(k, 0.0, 1.0)); }
    constexpr Rgb alpha(double na) const { return {r, g, b, na}; }
};

// The outline colour used by every drawing.
constexpr Rgb kInk = Rgb::hex(0x2a1c22);

}  // namespace artgen
