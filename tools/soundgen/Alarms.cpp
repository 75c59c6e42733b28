/*
 * Synthesises a bell, a beeping alarm, a tick-tock and a click as sample buffers. The struck
 * sounds feed very short knocks into a bank of resonators, while the alarm shapes an oscillator
 * and filtered noise with envelopes. Oscillators, filters and strike times carry state from one
 * sample to the next, so samples must be computed in time order.
 */
#include <cmath>
#include <vector>

#include "Cues.h"
#include "Envelope.h"
#include "Noise.h"
#include "Osc.h"
#include "Resonator.h"
#include "Svf.h"

namespace soundgen {

namespace {

// One partial: hz and decay set up its resonator, and gain weights that resonator's output in the
// sum.
struct Mode {
    double hz;
    double decay;
    double gain;
};

// A struck object: its modes ringing from the excitation `hit(t)`.
template <class Hit>
Buffer struck(double seconds, const std::vector<Mode>& modes, Hit hit) {
    std::vector<Resonator> rings;
    for (const Mode& m : modes) rings.emplace_back(m.hz, m.decay);
    return render(seconds, [&](double t) {
        const double e = hit(t);
        double v = 0.0;
        for (std::size_t i = 0; i < rings.size(); ++i) v += modes[i].gain * rings[i].process(e);
        return v;
    });
}

// A half-millisecond knock at `at` seconds.
double knock(double t, double at) {
    // x runs from 0 to 1 over the knock. The raised cosine is 0 at both ends and 1 halfway: with
    // at = 0.001 it peaks at 0.00125.
    const double x = (t - at) / 0.0005;
    return (x < 0.0 || x > 1.0) ? 0.0 : 0.5 - 0.5 * std::cos(2.0 * kPi * x);
}

}  // namespace

Buffer dring() {
    // The hammer of an electric bell beats its dome some 24 times a second.
    Noise noise(41);
    double lastStrike = 0.0;
    double nextStrike = 0.0;
    double strength = 0.0;
    const std::vector<Mode> dome{
        {950.0, 0.25, 1.0}, {2230.0, 0.16, 0.6}, {3610.0, 0.1, 0.4}, {5200.0, 0.06, 0.25}};
    return struck(1.8, dome, [&](double t) {
        // The first strike falls at t = 0. Later gaps vary around 1/24 second, and none start
        // after 1.3, leaving the last half second to ring out.
        if (t >= nextStrike && t < 1.3) {
            lastStrike = nextStrike;
            nextStrike += (1.0 + 0.1 * noise.white()) / 24.0;
            strength = 0.8 + 0.2 * noise.unit();
        }
        return strength * knock(t, lastStrike);
    });
}

Buffer sonnerie() {
    // Seven beeps on two alternating tones, over the crackle of a burning fuse.
    Osc tone;
    Svf toneFilter, hissFilter;
    Noise noise(43);
    return render(1.56, [&](double t) {
        // At t = 0.5 this is beep 2 with local = 0.06. Beep 7 would start at 1.54, so it is muted.
        const int beep = static_cast<int>(t / 0.22);
        const double local = t - 0.22 * beep;
        const double on = beep < 7 ? 1.0 : 0.0;
        // Each beep opens over 4 ms and closes by 0.116, about half its slot; the short ramps
        // avoid clicks.
        const double gate = on * ramp(local, 0.0, 0.004) * (1.0 - ramp(local, 0.11, 0.116));
        const double hz = (beep % 2 == 0) ? 1480.0 : 1175.0;
        const double warble = 0.75 + 0.25 * std::sin(2.0 * kPi * 32.0 * t);
        const double beepSound =
            toneFilter.process(tone.square(hz), 4000.0, 0.7).low * gate * warble;
        const double hiss = hissFilter.process(noise.white(), 3000.0, 0.8).high;
        const double crackle = noise.unit() > 0.9985 ? 4.0 * noise.white() : 0.0;
        const double fuse = ramp(t, 0.0, 0.05) * (1.0 - ramp(t, 1.4, 1.56));
        return 0.5 * beepSound + fuse * (0.06 * hiss + 0.25 * crackle);
    });
}

Buffer ticTac() {
    Buffer out = struck(0.3, {{2800.0, 0.012, 1.0}, {4500.0, 0.007, 0.5}, {1200.0, 0.01, 0.3}},
                        [](double t) { return knock(t, 0.001); });
    const Buffer tock =
        struck(0.25, {{1700.0, 0.018, 1.0}, {2600.0, 0.01, 0.5}, {800.0, 0.015, 0.4}},
               [](double t) { return knock(t, 0.001); });
    mixAt(out, tock, 0.5, 0.9);
    return out;
}

Buffer clic() {
    Buffer out = struck(0.1, {{2000.0, 0.005, 1.0}, {1200.0, 0.008, 0.6}},
                        [](double t) { return knock(t, 0.001); });
    Svf soften;
    // The filter remembers earlier samples, so the buffer is softened in place from front to back.
    for (float& x : out) x = static_cast<float>(soften.process(x, 3500.0, 0.7).low);
    return out;
}

}  // namespace soundgen
