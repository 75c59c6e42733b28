#pragma once

#include <cstdint>
#include <vector>

#include "Buffer.h"

namespace soundgen {

// The pitched voices shared by the music and the cues. `midi` is a note number (60 = middle
// C, fractions allowed); `seconds` is how long the note is held, and the returned sound
// also carries its release.

struct Partial {
    double ratio;  // to the fundamental
    double amp;
    double decay;  // time constant, seconds
};

// A struck bar or bell made of its partials, ringing for `seconds`.
Buffer mallet(double midi, double seconds, const std::vector<Partial>& partials);
Buffer glockenspiel(double midi, double seconds);
Buffer vibraphone(double midi, double seconds);
Buffer marimba(double midi, double seconds);

// Detuned saws whose filter opens with the breath; `brightness` in [0, 1].
Buffer brass(double midi, double seconds, double brightness);
// A tine piano: a two-operator FM pair whose bite fades as it rings.
Buffer epiano(double midi, double seconds, double velocity);
// A bright plucked pulse for the table's tune.
Buffer lead(double midi, double seconds);
Buffer pluckBass(double midi, double seconds);
Buffer softBass(double midi, double seconds);
// A slow, warm chord of detuned saws.
Buffer pad(const std::vector<double>& midis, double seconds);
// A breathy sine with a late vibrato.
Buffer flute(double midi, double seconds, std::uint64_t seed);

}  // namespace soundgen
