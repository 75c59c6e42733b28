/*
 * Lays sounds into two loops of equal length, one dry and one feeding the reverb. The mixdown
 * works on copies, so it leaves the arrangement unchanged.
 */
#include "Arrangement.h"

#include "OnePole.h"
#include "Reverb.h"

namespace soundgen {

// seconds() reads bpm_, so bpm_ must be initialised before dry_, and dry_ before send_. At 120
// bpm, 8 bars make 32 beats, or 16 seconds.
Arrangement::Arrangement(double bpm, int bars)
    : bpm_(bpm), bars_(bars), dry_(framesFor(seconds(4.0 * bars))), send_(dry_.size(), 0.0f) {}

void Arrangement::add(const Buffer& sound, double beat, double gain, double send) {
    mixLooped(dry_, sound, seconds(beat), gain);
    // The send is scaled by gain too, so echo follows the part's level.
    if (send > 0.0) mixLooped(send_, sound, seconds(beat), gain * send);
}

void Arrangement::addLine(const std::vector<Note>& notes, const Instrument& play, double gain,
                          double send) {
    for (const Note& n : notes) add(play(n.midi, seconds(n.beats)), n.beat, gain, send);
}

Buffer Arrangement::mixdown(double room, double damping, double wet) const {
    Buffer echo = send_;
    Reverb reverb(room, damping);
    processLooped(echo, [&](double x) { return reverb.process(x); });
    Buffer out = dry_;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(wet) * echo[i];
    OnePole dc;
    processLooped(out, [&](double x) { return dc.highpass(x, 20.0); });
    return out;
}

}  // namespace soundgen
