#pragma once

// The wheel of boosters' pure rules: the prize of each stop angle, the keys of a spin's
// deceleration and which day key a spin is recorded in. Used by `Roue`; no state.

#include <optional>
#include <string_view>
#include <vector>

#include "services/Booster.h"

namespace zibs {

// A spin wins a booster or nothing.
using Prize = std::optional<Booster>;

// The prize of the sector whose start the stop angle (any whole degree) has passed.
Prize prizeAt(int stopAngle);
// The name the wheel's nodes go by for a prize: the booster's, or "Nothing".
std::string_view prizeName(Prize prize);

// The wheel's angle every 0.1 s of a spin from `start`, with T (65 to 69) decelerating
// steps: the first key is `start`, each later one a step further, the step shrinking by
// 1.04 each time; after T - 1 steps it goes on at the last step until the angle has
// entered the next 30-degree sector.
std::vector<double> spinAngles(double start, int T);

// The stop angle of a spin's last key: cut to a whole number, modulo 360.
int stopAngle(double finalAngle);

// The first spin of a UTC day is its free spin, any later one the extra spin.
enum class SpinKey { RoueTime, ExtraRoueTime };
SpinKey spinKeyFor(long long roueTime, long long now);

}  // namespace zibs
