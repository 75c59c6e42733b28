#pragma once

#include <cstdint>

namespace soundgen {

// Deterministic white noise (xorshift64*): a given seed always gives the same sound.
class Noise {
  public:
    explicit Noise(std::uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    // Uniform in [-1, 1).
    double white() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
        return static_cast<double>(r >> 11) * 0x1.0p-52 - 1.0;
    }
    // Uniform in [0, 1).
    double unit() { return 0.5 * (white() + 1.0); }

  private:
    std::uint64_t state_;
};

}  // namespace soundgen
