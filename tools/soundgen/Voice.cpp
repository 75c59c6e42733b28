/*
 * Synthesizes speech-like sound by filtering a mix of buzz and noise through three parallel
 * band-pass filters whose settings follow the utterance's curves at each instant. The oscillator,
 * noise and filters live outside the render callback, so their state carries over from call to
 * call.
 */
#include "Voice.h"

#include "Envelope.h"
#include "Noise.h"
#include "OnePole.h"
#include "Osc.h"
#include "Svf.h"

namespace soundgen {

Vowel blend(const Vowel& a, const Vowel& b, double x) {
    Vowel out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {lerp(a[i].hz, b[i].hz, x), lerp(a[i].bandwidth, b[i].bandwidth, x),
                  lerp(a[i].gain, b[i].gain, x)};
    return out;
}

Buffer speak(const Utterance& u, std::uint64_t seed) {
    Osc glottis;
    Noise noise(seed);
    OnePole tilt, jitterFilter, breathTilt;
    std::array<Svf, 3> tract{};
    return render(u.seconds, [&](double t) {
        // A slow random wander keeps the buzz from sounding like a machine.
        const double jitter = 1.0 + 0.004 * jitterFilter.lowpass(noise.white(), 8.0) * 20.0;
        const double buzz = tilt.lowpass(glottis.saw(u.pitch(t) * jitter), 900.0);
        const double source =
            2.5 * buzz * u.voicing(t) + breathTilt.lowpass(noise.white(), 3000.0) * u.breath(t);
        const Vowel v = u.vowel(t);
        double out = 0.0;
        // Centre over bandwidth is the filter's Q: 260 Hz over 60 Hz gives about 4.3.
        for (std::size_t i = 0; i < tract.size(); ++i)
            out += v[i].gain * tract[i].process(source, v[i].hz, v[i].hz / v[i].bandwidth).band;
        return out;
    });
}

}  // namespace soundgen
