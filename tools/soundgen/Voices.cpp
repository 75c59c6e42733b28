#include <cmath>

#include "Cues.h"
#include "Envelope.h"
#include "Voice.h"

namespace soundgen {

namespace {

// Mouth shapes: closed on a hum, open on a breath, rounded on "oo", and the "w" before it.
constexpr Vowel kHum{{{260.0, 60.0, 1.0}, {1100.0, 200.0, 0.05}, {2500.0, 300.0, 0.02}}};
constexpr Vowel kOpen{{{600.0, 150.0, 0.5}, {1400.0, 200.0, 0.4}, {2500.0, 250.0, 0.25}}};
constexpr Vowel kOo{{{420.0, 80.0, 1.0}, {950.0, 100.0, 0.4}, {2400.0, 200.0, 0.12}}};
constexpr Vowel kW{{{300.0, 60.0, 1.0}, {600.0, 80.0, 0.5}, {2200.0, 200.0, 0.05}}};

}  // namespace

Buffer mmmhhh() {
    // "Mmm?": down a little, then up like a doubtful question, then a breath out.
    Utterance u{
        1.3,
        [](double t) { return 165.0 - 20.0 * ramp(t, 0.0, 0.35) + 50.0 * ramp(t, 0.4, 0.8); },
        [](double t) { return blend(kHum, kOpen, ramp(t, 0.75, 0.95)); },
        [](double t) { return ramp(t, 0.0, 0.08) * (1.0 - ramp(t, 0.8, 1.0)); },
        [](double t) { return 0.02 + 0.9 * ramp(t, 0.8, 0.95) * (1.0 - ramp(t, 1.0, 1.3)); },
    };
    return speak(u, 61);
}

namespace {

double whoopVoicing(double t) {
    const double woo = ramp(t, 0.0, 0.05) * (1.0 - ramp(t, 0.36, 0.44));
    const double hoo = ramp(t, 0.5, 0.56) * (1.0 - ramp(t, 0.95, 1.15));
    return woo + hoo;
}

Utterance whoop(double pitchScale) {
    // "Woo" rising, a breathy "h", then "hoo" leaping higher and falling back.
    return Utterance{
        1.15,
        [=](double t) {
            const double hz = t < 0.45
                                  ? 300.0 + 130.0 * ramp(t, 0.0, 0.2)
                                  : 480.0 + 220.0 * ramp(t, 0.5, 0.75) - 140.0 * ramp(t, 0.8, 1.1);
            return hz * pitchScale;
        },
        [](double t) { return blend(kW, kOo, ramp(t, 0.0, 0.12)); },
        whoopVoicing,
        [](double t) {
            const double h = ramp(t, 0.44, 0.48) * (1.0 - ramp(t, 0.5, 0.56));
            return 0.08 * whoopVoicing(t) + 1.2 * h;
        },
    };
}

}  // namespace

Buffer wouhou() {
    // Two slightly different throats so the cheer sounds alive rather than synthetic.
    Buffer out = speak(whoop(1.0), 71);
    mixAt(out, speak(whoop(1.012), 73), 0.012, 0.6);
    return out;
}

}  // namespace soundgen
