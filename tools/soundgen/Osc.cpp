/*
 * Produces one wave sample per call from a phase that step advances and wraps. Because step also
 * stores the increment that polyBlep needs, each wave calls it first, and exactly once.
 */
#include "Osc.h"

#include <cmath>

#include "Buffer.h"

namespace soundgen {

namespace {

// Smooths the jump of a discontinuous wave over the sample on each side of it.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Osc::step(double hz) {
    const double phase = phase_;
    // A negative frequency runs forwards like a positive one.
    increment_ = std::fabs(hz) / kSampleRate;
    phase_ += increment_;
    phase_ -= std::floor(phase_);
    return phase;
}

double Osc::sine(double hz) {
    return std::sin(2.0 * kPi * step(hz));
}

double Osc::sinePm(double hz, double offset) {
    return std::sin(2.0 * kPi * step(hz) + offset);
}

double Osc::saw(double hz) {
    const double p = step(hz);
    // At p = 0 this gives -1 + 1 = 0, the middle of the jump.
    return 2.0 * p - 1.0 - polyBlep(p, increment_);
}

double Osc::square(double hz, double width) {
    const double p = step(hz);
    double v = p < width ? 1.0 : -1.0;
    v += polyBlep(p, increment_);
    // q is the phase measured from the falling edge, 0 when p reaches `width`; that jump goes
    // down, so its correction is subtracted.
    double q = p + 1.0 - width;
    q -= std::floor(q);
    v -= polyBlep(q, increment_);
    return v;
}

double Osc::triangle(double hz) {
    const double p = step(hz);
    // The wave has corners but no jumps, so it needs no polyBlep.
    return 4.0 * std::fabs(p - 0.5) - 1.0;
}

}  // namespace soundgen
