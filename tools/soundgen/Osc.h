#pragma once

namespace soundgen {

// A phase-accumulating oscillator; each call advances one sample at the given frequency,
// so the frequency may glide freely. Saw and square are band-limited (polyBLEP).
class Osc {
  public:
    explicit Osc(double phase = 0.0) : phase_(phase) {}

    double sine(double hz);
    // A sine whose phase is pushed by `offset` radians: the carrier of an FM pair.
    double sinePm(double hz, double offset);
    double saw(double hz);
    double square(double hz, double width = 0.5);
    double triangle(double hz);

  private:
    // Returns the phase for this sample and moves on to the next.
    double step(double hz);

    double phase_;
    double increment_ = 0.0;
};

}  // namespace soundgen
