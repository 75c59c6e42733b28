/*
 * Assembles the brass and bell cues as small scores: note numbers and start times are listed, each
 * note is rendered whole and added to the buffer at its time. Releases run past the held length,
 * so neighbouring notes overlap and the cue ends with the longest tail. The losing cue uses its
 * own trombone voice, rendered sample by sample here.
 */
#include <cmath>

#include "Cues.h"
#include "Drums.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Osc.h"
#include "Svf.h"

namespace soundgen {

Buffer annonces() {
    Buffer out;
    // Held 0.07 s plus 0.15 s of release, so it still sounds when the hit comes at 0.1 s.
    mixAt(out, brass(67.0, 0.07, 0.9), 0.0, 0.45);  // the pick-up into the hit
    for (double m : {48.0, 60.0, 64.0, 67.0, 72.0}) mixAt(out, brass(m, 0.55, 1.0), 0.1, 0.32);
    mixAt(out, kick(1.0), 0.1, 0.7);
    mixAt(out, crash(11, 0.9), 0.1, 0.12);
    return out;
}

Buffer win() {
    Buffer out;
    const double rise[] = {60.0, 64.0, 67.0};
    for (int i = 0; i < 3; ++i) mixAt(out, brass(rise[i], 0.08, 0.8), 0.11 * i, 0.4);
    // The next step of the run's 0.11 s spacing, so the hit falls in time with the three rising
    // notes.
    const double hit = 0.33;
    mixAt(out, brass(72.0, 0.65, 1.0), hit, 0.45);
    for (double m : {55.0, 60.0, 64.0, 67.0}) mixAt(out, brass(m, 0.65, 0.6), hit, 0.2);
    for (double m : {84.0, 91.0}) mixAt(out, glockenspiel(m, 0.8), hit, 0.15);
    mixAt(out, crash(21, 0.8), hit, 0.12);
    return out;
}

Buffer succes() {
    Buffer out;
    const double run[] = {79.0, 84.0, 88.0, 91.0};
    for (int i = 0; i < 4; ++i) mixAt(out, glockenspiel(run[i], 0.5), 0.075 * i, 0.3);
    const double chord = 0.34;
    for (double m : {84.0, 88.0, 91.0}) mixAt(out, glockenspiel(m, 1.0), chord, 0.22);
    for (double m : {60.0, 64.0, 67.0, 72.0}) mixAt(out, vibraphone(m, 1.0), chord, 0.18);
    // These start 0.1 s after the chord and end up to 0.95 s in, adding shimmer while it rings.
    const double glints[] = {96.0, 100.0, 103.0, 108.0};
    for (int i = 0; i < 4; ++i)
        mixAt(out, glockenspiel(glints[i], 0.3), chord + 0.1 + 0.07 * i, 0.08);
    return out;
}

namespace {

// One note of a muted trombone: the "wah" is the mute opening, a filter sweeping up.
Buffer trombone(double midi, double seconds, bool last) {
    const double hz = midiToHz(midi);
    const Adsr env{0.03, 0.3, 0.85, 0.15};
    Osc saw, square;
    Svf wah;
    return render(seconds + env.release, [&](double t) {
        const double wobble =
            last ? 0.022 * std::sin(2.0 * kPi * 5.5 * t) * ramp(t, 0.1, 0.3) : 0.0;
        // Only the last note shakes and sags: its pitch ends 3% lower, about half a semitone. The
        // sag's ramp needs `seconds` to differ from 0.3.
        const double droop = last ? 1.0 - 0.03 * ramp(t, 0.3, seconds) : 1.0;
        // The note starts 2% flat and slides up to pitch within a tenth of a second or so.
        const double f0 = hz * (1.0 + wobble) * droop * (1.0 - 0.02 * std::exp(-t / 0.04));
        // The mute opens by 0.14 s and then closes to 55% by the end of the held time, moving the
        // cutoff from 250 Hz to 1750 Hz and back to 1075 Hz. `seconds` must be longer than 0.18.
        const double open = ramp(t, 0.0, 0.14) * (1.0 - 0.45 * ramp(t, 0.18, seconds));
        const double x = 0.7 * saw.saw(f0) + 0.3 * square.square(f0, 0.4);
        return wah.process(x, 250.0 + 1500.0 * open, 2.2).low * adsr(env, seconds, t);
    });
}

}  // namespace

Buffer loose() {
    Buffer out;
    const double notes[] = {62.0, 61.0, 60.0};
    // Notes start 0.4 s apart but last 0.34 + 0.15 = 0.49 s, so each release runs under the next
    // attack.
    for (int i = 0; i < 3; ++i) mixAt(out, trombone(notes[i], 0.34, false), 0.4 * i, 0.5);
    mixAt(out, trombone(59.0, 0.62, true), 1.2, 0.5);
    return out;
}

}  // namespace soundgen
