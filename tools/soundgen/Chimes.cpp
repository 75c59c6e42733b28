/*
 * Builds three bell-like cues by mixing struck notes into an empty buffer that grows to fit the
 * latest tail. Notes are placed by start time in seconds and overlap freely, so the gains decide
 * how the layers balance. The booster cue also lays a rendered sweep of sine and noise beneath its
 * run of notes.
 */
#include <cmath>

#include "Cues.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Noise.h"
#include "Osc.h"
#include "Svf.h"

namespace soundgen {

Buffer stars() {
    Buffer out;
    mixAt(out, glockenspiel(88.0, 0.65), 0.0, 0.5);
    mixAt(out, glockenspiel(95.0, 0.5), 0.025, 0.25);
    // The glints start between 0.05 and 0.185 s, under the ring of the first note.
    const double glints[] = {100.0, 103.0, 105.0, 108.0};
    for (int i = 0; i < 4; ++i) mixAt(out, glockenspiel(glints[i], 0.25), 0.05 + 0.045 * i, 0.1);
    return out;
}

Buffer finIa() {
    Buffer out;
    mixAt(out, vibraphone(76.0, 1.0), 0.0, 0.4);
    mixAt(out, vibraphone(72.0, 1.0), 0.28, 0.4);
    return out;
}

namespace {

// A wobbling sine and a brightening hiss, both climbing over `seconds`.
Buffer magicSweep(double seconds) {
    // These live outside the lambda because their phase, noise state and filter memory must carry
    // from one sample to the next.
    Osc tone;
    Noise noise(31);
    Svf filter;
    return render(seconds, [&](double t) {
        const double x = t / seconds;
        // Exponential in x, so pitch climbs evenly by ear: 300 Hz to 2400 Hz, three octaves, with
        // a 3% wobble 12 times a second.
        const double hz = 300.0 * std::pow(8.0, x) * (1.0 + 0.03 * std::sin(2.0 * kPi * 12.0 * t));
        const double hiss = filter.process(noise.white(), 500.0 * std::pow(12.0, x), 2.0).band;
        // Full level is reached halfway through and held until 80%, then falls to silence at the
        // end.
        const double level = ramp(t, 0.0, 0.5 * seconds) * (1.0 - ramp(t, 0.8 * seconds, seconds));
        return level * (0.35 * tone.sine(hz) + 0.6 * hiss);
    });
}

}  // namespace

Buffer booster() {
    Buffer out;
    mixAt(out, magicSweep(0.75), 0.0, 1.0);
    const double pentatonic[] = {72.0, 74.0, 76.0, 79.0, 81.0, 84.0, 86.0, 88.0, 91.0, 93.0, 96.0};
    for (int i = 0; i < 11; ++i) mixAt(out, glockenspiel(pentatonic[i], 0.3), 0.055 * i, 0.22);
    // The run's last note starts at 0.055 * 10 = 0.55 s, so this closing pair lands just after it.
    for (double m : {96.0, 103.0}) mixAt(out, glockenspiel(m, 0.55), 0.62, 0.25);
    return out;
}

}  // namespace soundgen
