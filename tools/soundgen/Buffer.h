#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

constexpr double kSampleRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;

// One mono channel of samples in [-1, 1] at kSampleRate.
using Buffer = std::vector<float>;

std::size_t framesFor(double seconds);
double midiToHz(double midi);

// Adds `source` scaled by `gain` into `target` from `seconds` on, growing `target` as needed.
void mixAt(Buffer& target, const Buffer& source, double seconds, double gain);
// Same into a loop of fixed length: whatever runs past its end comes back in at its start,
// so release tails of the last notes ring on over the first ones.
void mixLooped(Buffer& target, const Buffer& source, double seconds, double gain);

// Raised-cosine fades so that a sound starts and stops without a click.
void fadeEdges(Buffer& sound, double inSeconds, double outSeconds);
double peakOf(const Buffer& sound);
// Scales the sound so that its loudest sample sits at `peakDb` decibels below full scale.
void normalizeTo(Buffer& sound, double peakDb);

// Fills `seconds` of sound from `sample(t)`, t in seconds from the start.
template <class Sample>
Buffer render(double seconds, Sample sample) {
    Buffer out(framesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
    return out;
}

// Runs a stateful effect over a loop twice and keeps the second pass, so the effect's
// memory at the loop's start is what its end left behind and the seam stays inaudible.
template <class Effect>
void processLooped(Buffer& loop, Effect effect) {
    for (float x : loop) effect(static_cast<double>(x));
    for (float& x : loop) x = static_cast<float>(effect(static_cast<double>(x)));
}

}  // namespace soundgen
