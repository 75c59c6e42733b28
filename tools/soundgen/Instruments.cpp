/*
 * Renders pitched notes from a note number and a length in seconds. Struck bars sum decaying sine
 * partials and stop at the given length; the other voices hold for that length and then add a
 * release. Most of those pass oscillators through a filter or soft clipping and scale the result
 * by an envelope. Oscillators and filters belong to a single note and are advanced once per
 * sample, so their calls must not be skipped or repeated within a sample.
 */
#include "Instruments.h"

#include <cmath>

#include "Envelope.h"
#include "Noise.h"
#include "Osc.h"
#include "Svf.h"

namespace soundgen {

namespace {

// A factor around 1 to multiply a frequency by. The swing fades in over 0.3 s after `delay`, so
// short notes stay steady.
double vibrato(double t, double rate, double depth, double delay) {
    return 1.0 + depth * std::sin(2.0 * kPi * rate * t) * ramp(t, delay, delay + 0.3);
}

}  // namespace

Buffer mallet(double midi, double seconds, const std::vector<Partial>& partials) {
    const double hz = midiToHz(midi);
    // One oscillator per partial, matched by index, so each keeps its own phase.
    std::vector<Osc> oscs(partials.size());
    Buffer out = render(seconds, [&](double t) {
        double v = 0.0;
        for (std::size_t i = 0; i < partials.size(); ++i) {
            const Partial& p = partials[i];
            // Partials above 19845 Hz are dropped, as those past half the sample rate would fold
            // back as false lower tones. Note 108 is 4186 Hz: its 2.76 partial stays at 11553 Hz,
            // its 5.40 partial would be 22604 Hz and is left out.
            if (hz * p.ratio > 0.45 * kSampleRate) continue;
            v += p.amp * strike(t, 0.0015, p.decay) * oscs[i].sine(hz * p.ratio);
        }
        return v;
    });
    // The bar may still be ringing when `seconds` is up, so the cut is faded. No fade-in is
    // needed, as the strike starts from 0.
    fadeEdges(out, 0.0, 0.03);
    return out;
}

Buffer glockenspiel(double midi, double seconds) {
    return mallet(midi, seconds,
                  {{1.0, 1.0, 0.9}, {2.76, 0.45, 0.35}, {5.40, 0.25, 0.12}, {8.93, 0.12, 0.05}});
}

Buffer vibraphone(double midi, double seconds) {
    Buffer out = mallet(midi, seconds, {{1.0, 1.0, 1.4}, {4.0, 0.3, 0.25}, {10.0, 0.06, 0.04}});
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Tremolo over the finished sound, five times a second: the gain is 1 at the start, 0.82
        // at 0.1 s and back to 1 at 0.2 s.
        out[i] *= static_cast<float>(1.0 - 0.18 * (0.5 - 0.5 * std::cos(2.0 * kPi * 5.0 * t)));
    }
    return out;
}

Buffer marimba(double midi, double seconds) {
    return mallet(midi, seconds, {{1.0, 1.0, 0.35}, {3.93, 0.35, 0.06}, {9.7, 0.1, 0.015}});
}

Buffer brass(double midi, double seconds, double brightness) {
    const double hz = midiToHz(midi);
    const Adsr env{0.035, 0.3, 0.75, 0.15};
    // Different starting phases keep the three waves from jumping together on the first sample.
    Osc a(0.0), b(0.37), c(0.71);
    Svf filter;
    return render(seconds + env.release, [&](double t) {
        const double scoop = 1.0 - 0.025 * std::exp(-t / 0.035);
        const double f0 = hz * scoop * vibrato(t, 5.5, 0.004, 0.25);
        const double level = adsr(env, seconds, t);
        // Two saws 0.3% either side of the pitch beat against each other, with a square an octave
        // below. Dividing by 2.5, the sum of the weights, keeps the mix near the range of one
        // wave.
        const double x = (a.saw(f0 * 1.003) + b.saw(f0 * 0.997) + 0.5 * c.square(f0 * 0.5)) / 2.5;
        // The envelope drives the tone as well as the volume: at brightness 1 the cutoff goes from
        // 1.2 times the pitch at silence to 11.2 times at full level.
        const double cutoff = hz * (1.2 + (2.0 + 8.0 * brightness) * level);
        return filter.process(x, cutoff, 0.9).low * level;
    });
}

Buffer epiano(double midi, double seconds, double velocity) {
    const double hz = midiToHz(midi);
    const double release = 0.25;
    Osc carrier, modulator, tine;
    return render(seconds + release, [&](double t) {
        // Stays 1 while held, then falls to 0 over the release; squared below. It multiplies the
        // strike, which goes on decaying, so a long note is already quiet when let go.
        const double gate = t < seconds ? 1.0 : std::max(0.0, 1.0 - (t - seconds) / release);
        const double level = strike(t, 0.002, 1.1) * gate * gate;
        // Modulation depth falls from 1.85 to 0.25 times `velocity`, so the tone mellows as it
        // rings. Velocity changes the bite and the bell, not the level of the body.
        const double index = velocity * (1.6 * std::exp(-t / 0.2) + 0.25);
        const double body = carrier.sinePm(hz, index * modulator.sine(hz));
        const double bell = 0.12 * velocity * std::exp(-t / 0.04) * tine.sine(hz * 7.0);
        return level * (body + bell);
    });
}

Buffer lead(double midi, double seconds) {
    const double hz = midiToHz(midi);
    const Adsr env{0.004, 0.18, 0.55, 0.09};
    Osc pulse(0.0), saw(0.5);
    Svf filter;
    return render(seconds + env.release, [&](double t) {
        const double f0 = hz * vibrato(t, 6.0, 0.006, 0.18);
        const double x = 0.6 * pulse.square(f0, 0.3) + 0.4 * saw.saw(f0 * 1.004);
        // Settles at 2.5 times the pitch after a bright start: for 440 Hz it falls from 4600 Hz
        // towards 1100 Hz.
        const double cutoff = hz * 2.5 + 3500.0 * std::exp(-t / 0.1);
        return filter.process(x, cutoff, 1.1).low * adsr(env, seconds, t);
    });
}

Buffer pluckBass(double midi, double seconds) {
    const double hz = midiToHz(midi);
    const Adsr env{0.003, 0.12, 0.55, 0.05};
    Osc saw, sub;
    Svf filter;
    return render(seconds + env.release, [&](double t) {
        const double cutoff = 160.0 + 1500.0 * std::exp(-t / 0.05);
        // The sine bypasses the filter, so the fundamental keeps its weight as the cutoff drops
        // from 1660 Hz towards 160 Hz.
        const double x = filter.process(saw.saw(hz), cutoff, 1.3).low + 0.6 * sub.sine(hz);
        // The envelope comes after tanh, so the amount of distortion does not change as the note
        // fades.
        return std::tanh(1.4 * x) * adsr(env, seconds, t);
    });
}

Buffer softBass(double midi, double seconds) {
    const double hz = midiToHz(midi);
    const Adsr env{0.012, 0.5, 0.7, 0.15};
    Osc sine, tri;
    return render(seconds + env.release, [&](double t) {
        const double x = sine.sine(hz) + 0.3 * tri.triangle(hz);
        return std::tanh(1.2 * x) * adsr(env, seconds, t);
    });
}

// `midis` needs at least one note, because the sum is divided by the number of voices. The
// half-second attack and 0.7 s release let successive chords melt into one another.
Buffer pad(const std::vector<double>& midis, double seconds) {
    const Adsr env{0.5, 1.5, 0.8, 0.7};
    std::vector<Osc> oscs;
    for (std::size_t i = 0; i < 3 * midis.size(); ++i)
        oscs.emplace_back(0.13 * static_cast<double>(i));
    Svf filter;
    return render(seconds + env.release, [&](double t) {
        double x = 0.0;
        for (std::size_t n = 0; n < midis.size(); ++n) {
            const double hz = midiToHz(midis[n]);
            // Note n owns oscillators 3n to 3n + 2: two detuned saws and a triangle at true pitch.
            x += oscs[3 * n].saw(hz * 1.0035) + oscs[3 * n + 1].saw(hz * 0.9965) +
                 oscs[3 * n + 2].triangle(hz);
        }
        // The cutoff drifts between 600 and 1200 Hz over a five-second cycle.
        const double cutoff = 900.0 + 300.0 * std::sin(2.0 * kPi * 0.2 * t);
        const double voices = 3.0 * static_cast<double>(midis.size());
        return filter.process(x / voices, cutoff, 0.7).low * adsr(env, seconds, t);
    });
}

Buffer flute(double midi, double seconds, std::uint64_t seed) {
    const double hz = midiToHz(midi);
    const Adsr env{0.06, 0.4, 0.8, 0.12};
    Osc first, second, third;
    Noise noise(seed);
    Svf breathFilter;
    return render(seconds + env.release, [&](double t) {
        const double f0 = hz * vibrato(t, 5.0, 0.005, 0.25);
        const double tone =
            first.sine(f0) + 0.15 * second.sine(2.0 * f0) + 0.05 * third.sine(3.0 * f0);
        // Noise is filtered around the second harmonic, so the breath follows the note played.
        const double breath = breathFilter.process(noise.white(), 2.0 * hz, 3.0).band;
        // Breath is three times as strong at the onset and settles within a fraction of a second.
        const double chiff = 1.0 + 2.0 * std::exp(-t / 0.05);
        return (tone + 0.12 * chiff * breath) * adsr(env, seconds, t);
    });
}

}  // namespace soundgen
