#pragma once

namespace soundgen {

struct SvfOut {
    double low;
    double band;  // band-pass with unit gain at the centre frequency
    double high;
};

// A state-variable filter (trapezoidal integration) that stays stable while its cutoff
// moves every sample: the work-horse of the filter sweeps.
class Svf {
  public:
    SvfOut process(double x, double cutoffHz, double q);

  private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace soundgen
