#pragma once

#include <cmath>

#include "Buffer.h"

namespace soundgen {

// A gentle 6 dB per octave filter: darkens a sound a little or removes a DC offset.
class OnePole {
  public:
    double lowpass(double x, double cutoffHz) {
        const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate);
        state_ += a * (x - state_);
        return state_;
    }
    double highpass(double x, double cutoffHz) { return x - lowpass(x, cutoffHz); }

  private:
    double state_ = 0.0;
};

}  // namespace soundgen
