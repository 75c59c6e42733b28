/*
 * Turns times and notes into sample counts and frequencies, and mixes, fades and levels whole
 * sounds. Cues are built by adding rendered sounds into a growing buffer, while looped tracks mix
 * into one whose length is already set. Mixing never clips, so sums may pass full scale until a
 * later scaling brings them down.
 */
#include "Buffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Rounds to the nearest frame, so 0.0005 s is 22.05 and gives 22; negative times count as 0.
std::size_t framesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void mixAt(Buffer& target, const Buffer& source, double seconds, double gain) {
    const std::size_t start = framesFor(seconds);
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    const auto g = static_cast<float>(gain);
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += g * source[i];
}

// A loop of 10 frames with a 5-frame source starting at 8 fills 8, 9, 0, 1, 2. An empty loop
// returns early because its size is the divisor.
void mixLooped(Buffer& target, const Buffer& source, double seconds, double gain) {
    if (target.empty()) return;
    const std::size_t start = framesFor(seconds) % target.size();
    const auto g = static_cast<float>(gain);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[(start + i) % target.size()] += g * source[i];
}

namespace {

// Goes from 0 at i = 0 to just under 1 at the last step. `length` is the divisor, but fadeEdges'
// loops do not run when it is 0.
double riseAt(std::size_t i, std::size_t length) {
    const double x = static_cast<double>(i) / static_cast<double>(length);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

}  // namespace

// The outermost sample of a faded edge becomes exactly 0. Fades longer than the sound are cut to
// its length, and where the two overlap both gains apply.
void fadeEdges(Buffer& sound, double inSeconds, double outSeconds) {
    const std::size_t in = std::min(framesFor(inSeconds), sound.size());
    const std::size_t out = std::min(framesFor(outSeconds), sound.size());
    for (std::size_t i = 0; i < in; ++i) sound[i] *= static_cast<float>(riseAt(i, in));
    for (std::size_t i = 0; i < out; ++i)
        sound[sound.size() - 1 - i] *= static_cast<float>(riseAt(i, out));
}

double peakOf(const Buffer& sound) {
    float peak = 0.0f;
    for (float x : sound) peak = std::max(peak, std::abs(x));
    return peak;
}

void normalizeTo(Buffer& sound, double peakDb) {
    const double peak = peakOf(sound);
    // Silence has no peak to scale from and would divide by zero.
    if (peak <= 0.0) return;
    // For a peak of 0.25 and a target of -6 dB, the gain is 0.501 / 0.25, about 2.
    const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& x : sound) x *= gain;
}

}  // namespace soundgen
