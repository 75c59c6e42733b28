/*
 * Synthesizes drum hits, one render call per hit, from sines, filtered noise or a burst into
 * resonators. Oscillators, noise and filters are created per hit and captured by reference, so
 * they start fresh and then keep their state from sample to sample. Equal arguments therefore give
 * identical sounds, and variety comes from passing different seeds.
 */
#include "Drums.h"

#include <cmath>

#include "Envelope.h"
#include "Noise.h"
#include "Osc.h"
#include "Resonator.h"
#include "Svf.h"

namespace soundgen {

Buffer kick(double punch) {
    Osc body;
    Svf clickFilter;
    Noise noise(7);
    return render(0.45, [&](double t) {
        // The pitch drop makes the thump: at punch 1 it starts at 48 + 160 = 208 Hz and settles
        // towards 48 Hz, at punch 0 it starts at 118 Hz.
        const double hz = 48.0 + (70.0 + 90.0 * punch) * std::exp(-t / 0.03);
        // The strike is still at about 6% after 0.45 s, so the ramp has to bring it to zero before
        // the buffer ends.
        const double thump = body.sine(hz) * strike(t, 0.001, 0.16) * (1.0 - ramp(t, 0.3, 0.45));
        const double click = clickFilter.process(noise.white(), 3000.0, 0.7).band;
        // tanh rounds the peaks off, more so with a higher punch, while the click is added after
        // it and stays sharp. At punch 0 there is no click.
        return std::tanh((1.0 + punch) * thump) + 0.25 * punch * click * strike(t, 0.0005, 0.004);
    });
}

Buffer snare(std::uint64_t seed) {
    Osc tone;
    Noise noise(seed);
    Svf filter;
    return render(0.3, [&](double t) {
        const double hz = 185.0 * (1.0 + 0.3 * std::exp(-t / 0.01));
        const double drum = tone.sine(hz) * strike(t, 0.001, 0.045);
        // The noise decays half as fast as the drum tone, so it is what remains at the end of the
        // hit.
        const double wires =
            filter.process(noise.white(), 4200.0, 0.6).band * strike(t, 0.001, 0.09);
        return (0.6 * drum + 0.9 * wires) * (1.0 - ramp(t, 0.22, 0.3));
    });
}

Buffer hat(std::uint64_t seed, double decay) {
    Noise noise(seed);
    Svf filter;
    // Six time constants: a decay of 0.05 gives 0.3 s, and the fade begins after 4.8 of them, when
    // the strike is below 1%.
    const double seconds = decay * 6.0;
    return render(seconds, [&](double t) {
        const double x = filter.process(noise.white(), 8500.0, 0.8).high;
        return x * strike(t, 0.0008, decay) * (1.0 - ramp(t, 0.8 * seconds, seconds));
    });
}

Buffer shaker(std::uint64_t seed) {
    Noise noise(seed);
    Svf filter;
    return render(0.12, [&](double t) {
        const double x = filter.process(noise.white(), 5500.0, 1.2).band;
        // The 18 ms rise makes this a swish where the other drums' rises of 2 ms or less make a
        // hit.
        return x * strike(t, 0.018, 0.03) * (1.0 - ramp(t, 0.09, 0.12));
    });
}

Buffer rim(std::uint64_t seed) {
    Noise noise(seed);
    Resonator high(1750.0, 0.012), low(820.0, 0.02);
    return render(0.1, [&](double t) {
        // Noise enters for 36 samples only; after that the resonators get zeros and whatever
        // sounds is their own ringing.
        const double hit = t < 0.0008 ? noise.white() : 0.0;
        return 0.5 * high.process(hit) + 0.4 * low.process(hit);
    });
}

Buffer crash(std::uint64_t seed, double seconds) {
    Noise noise(seed);
    Svf filter;
    return render(seconds, [&](double t) {
        const double x = filter.process(noise.white(), 5000.0, 0.5).high;
        // Decay and fade scale with `seconds`, so a longer crash is stretched rather than cut
        // later.
        return x * strike(t, 0.002, 0.35 * seconds) * (1.0 - ramp(t, 0.7 * seconds, seconds));
    });
}

}  // namespace soundgen
