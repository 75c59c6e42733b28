#pragma once

#include <functional>
#include <vector>

#include "Buffer.h"
#include "Score.h"

namespace soundgen {

// A loop of whole 4/4 bars that parts are laid into by beat. Everything that rings past the
// loop's end comes back in at its start, so the track can be played again and again
// without a seam.
class Arrangement {
  public:
    using Instrument = std::function<Buffer(double midi, double seconds)>;

    Arrangement(double bpm, int bars);

    double seconds(double beats) const { return beats * 60.0 / bpm_; }
    double beats() const { return 4.0 * bars_; }

    // Lays a sound in at a beat; `send` is how much of it also goes to the room.
    void add(const Buffer& sound, double beat, double gain, double send);
    void addLine(const std::vector<Note>& notes, const Instrument& play, double gain, double send);

    // The loop with the room's echo added and any DC offset removed.
    Buffer mixdown(double room, double damping, double wet) const;

  private:
    double bpm_;
    int bars_;
    Buffer dry_;
    Buffer send_;
};

}  // namespace soundgen
