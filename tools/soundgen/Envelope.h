#pragma once

namespace soundgen {

struct Adsr {
    double attack;
    double decay;  // time constant of the fall to the sustain level
    double sustain;
    double release;
};

// Level of a note held for `gate` seconds, `t` seconds after it started; it reaches
// silence `release` seconds after the gate closes.
double adsr(const Adsr& shape, double gate, double t);
// A struck sound: a short linear rise, then an exponential fall with time constant `decay`.
double strike(double t, double attack, double decay);
// A smooth step from 0 at `from` to 1 at `to` (seconds).
double ramp(double t, double from, double to);
double lerp(double a, double b, double x);

}  // namespace soundgen
