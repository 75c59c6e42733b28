/*
 * Computes levels from the time alone and keeps no state, so callers may evaluate any moment in
 * any order. Times are in seconds.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

double heldLevel(const Adsr& s, double t) {
    if (t < s.attack) return t / s.attack;
    return s.sustain + (1.0 - s.sustain) * std::exp(-(t - s.attack) / s.decay);
}

}  // namespace

double adsr(const Adsr& shape, double gate, double t) {
    if (t < 0.0) return 0.0;
    if (t < gate) return heldLevel(shape, t);
    const double left = 1.0 - (t - gate) / shape.release;
    if (left <= 0.0) return 0.0;
    // The release starts from the level reached when the gate closed, even mid-attack, so there is
    // no jump. Squaring makes it a quarter of that level halfway through.
    return heldLevel(shape, gate) * left * left;
}

double strike(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Flat at both ends, so fades join without a kink. `from` and `to` must differ, as their gap is
// the divisor.
double ramp(double t, double from, double to) {
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

double lerp(double a, double b, double x) {
    return a + (b - a) * x;
}

}  // namespace soundgen
