/*
 * Splits each sample into low, band and high outputs, carrying two integrator states from one call
 * to the next.
 */
#include "Svf.h"

#include <algorithm>
#include <cmath>

#include "Buffer.h"

namespace soundgen {

SvfOut Svf::process(double x, double cutoffHz, double q) {
    // Capping the cutoff below half the sample rate keeps the tangent finite and positive.
    const double fc = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
    const double g = std::tan(kPi * fc / kSampleRate);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, k * v1, x - k * v1 - v2};
}

}  // namespace soundgen
