#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// A small room: parallel damped combs into series all-passes. Returns the wet signal only.
class Reverb {
  public:
    // `room` in (0, 1) lengthens the tail; `damping` in [0, 1) darkens it.
    Reverb(double room, double damping);

    double process(double x);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        double store = 0.0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };

    double comb(Comb& c, double x) const;
    static double allpass(Allpass& a, double x);

    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    double feedback_;
    double damping_;
};

}  // namespace soundgen
