/*
 * Shapes noise into three cues, each computed in a single render pass. One noise source feeds
 * several filters with different envelopes, and their outputs are summed per sample. Filter and
 * noise state carries across samples, so changing the number or order of noise draws changes the
 * whole sound.
 */
#include <cmath>

#include "Cues.h"
#include "Envelope.h"
#include "Noise.h"
#include "OnePole.h"
#include "Osc.h"
#include "Resonator.h"
#include "Svf.h"

namespace soundgen {

Buffer cartes() {
    // The card snaps off the deck, cuts through the air and slaps down on the cloth.
    Noise noise(51);
    Svf swish, slap;
    Resonator snap(2600.0, 0.004), thud(420.0, 0.012);
    return render(0.2, [&](double t) {
        // Drawn once and shared, so the noise sequence advances equally whichever of the three
        // layers is active.
        const double white = noise.white();
        const double air = swish.process(white, 1800.0 + 5200.0 * ramp(t, 0.0, 0.11), 1.2).band *
                           ramp(t, 0.004, 0.03) * (1.0 - ramp(t, 0.07, 0.12));
        const double snapHit = t < 0.0006 ? white : 0.0;
        // The slap begins at 0.115 s, as the swish is fading out at 0.12 s. Outside this window
        // the filters still run on zeros so that they can ring out.
        const double landing = (t > 0.115 && t < 0.123) ? white : 0.0;
        return 0.7 * air + 0.3 * snap.process(snapHit) +
               0.5 * slap.process(landing, 2500.0, 0.7).low + 0.25 * thud.process(landing);
    });
}

Buffer vent() {
    Noise noise(53);
    Svf body, whistle, low;
    OnePole wander, darken;
    return render(1.8, [&](double t) {
        // Wind is darker than white noise.
        const double white = 2.0 * darken.lowpass(noise.white(), 2500.0);
        // A 3 Hz lowpass moves only about 0.04% towards its input per sample, so its output is
        // tiny; the factor of 25 turns it into a visible swing around 1.
        const double flutter = 1.0 + 25.0 * wander.lowpass(noise.white(), 3.0);
        // One gust value sets the loudness and both filter centres, so the wind gets brighter as
        // it gets stronger: the body's centre is 350 Hz at 0 and 950 Hz at 1.
        const double gust = ramp(t, 0.0, 0.7) * (1.0 - ramp(t, 1.0, 1.8)) * flutter;
        const double centre = 350.0 + 600.0 * gust;
        const double sound = 0.8 * body.process(white, centre, 2.5).band +
                             0.35 * whistle.process(white, 900.0 + 900.0 * gust, 12.0).band +
                             0.3 * low.process(white, 300.0, 0.7).low;
        return gust * sound;
    });
}

Buffer explosion() {
    Noise noise(57);
    Svf blast, rumble;
    OnePole brown;
    Osc thump;
    return render(1.9, [&](double t) {
        const double white = noise.white();
        const double crack = white * strike(t, 0.0005, 0.012);
        // The blast dulls quickly, from 6200 Hz towards 200 Hz.
        const double cutoff = 200.0 + 6000.0 * std::exp(-t / 0.2);
        const double body = blast.process(white, cutoff, 0.8).low * strike(t, 0.002, 0.4);
        // Two lowpasses in a row leave little signal, hence the gain of 6.
        const double deep = rumble.process(brown.lowpass(white, 200.0), 120.0, 0.9).low * 6.0;
        // A sine falling from 85 Hz towards 35 Hz gives weight below the noise.
        const double sub = thump.sine(35.0 + 50.0 * std::exp(-t / 0.12)) * strike(t, 0.003, 0.3);
        const double tail = 1.0 - ramp(t, 1.3, 1.9);
        // tanh squashes the summed layers into the range -1 to 1. The tail multiplies afterwards,
        // so the squashing cannot flatten the fade and the sound ends at zero.
        return std::tanh(1.5 * (0.5 * crack + body + deep * strike(t, 0.01, 0.7) + 0.8 * sub)) *
               tail;
    });
}

}  // namespace soundgen
