#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "Buffer.h"

namespace soundgen {

struct Formant {
    double hz;
    double bandwidth;
    double gain;
};
using Vowel = std::array<Formant, 3>;

// A voice-like sound: a glottal buzz and a breath noise through three moving formants.
// Every curve is a function of the time in seconds.
struct Utterance {
    double seconds;
    std::function<double(double)> pitch;    // Hz of the buzz
    std::function<Vowel(double)> vowel;     // where the mouth is
    std::function<double(double)> voicing;  // level of the buzz
    std::function<double(double)> breath;   // level of the noise
};

Buffer speak(const Utterance& u, std::uint64_t seed);

// Blends two mouth shapes, x = 0 giving `a` and x = 1 giving `b`.
Vowel blend(const Vowel& a, const Vowel& b, double x);

}  // namespace soundgen
