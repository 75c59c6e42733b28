#pragma once

#include <cmath>
#include <complex>

#include "Buffer.h"

namespace soundgen {

// One ringing mode of a struck object: a kick of `excite` sets it ringing at `hz`, and the
// ring dies away with time constant `decaySeconds`. Several make a bell, a block or a click.
class Resonator {
  public:
    Resonator(double hz, double decaySeconds)
        : pole_(std::polar(std::exp(-1.0 / (decaySeconds * kSampleRate)),
                           2.0 * kPi * hz / kSampleRate)) {}

    double process(double excite) {
        state_ = state_ * pole_ + excite;
        return state_.imag();
    }

  private:
    std::complex<double> pole_;
    std::complex<double> state_{0.0, 0.0};
};

}  // namespace soundgen
