/*
 * Turns a dry sample into its reverberation: the scaled input feeds all the combs side by side,
 * and their sum then runs through the all-passes one after another. Each delay line keeps its
 * samples and position between calls, so samples must arrive in playing order.
 */
#include "Reverb.h"

#include <array>

namespace soundgen {

namespace {

// Mutually prime delays (in samples at 44.1 kHz) keep the echoes from lining up.
constexpr std::array<std::size_t, 8> kCombDelays{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllpassDelays{556, 441, 341, 225};

}  // namespace

// With room in (0, 1) the feedback stays between 0.7 and 0.98, below one, so the tail dies away.
Reverb::Reverb(double room, double damping) : feedback_(0.7 + 0.28 * room), damping_(damping) {
    for (std::size_t d : kCombDelays) combs_.push_back({std::vector<float>(d, 0.0f)});
    for (std::size_t d : kAllpassDelays) allpasses_.push_back({std::vector<float>(d, 0.0f)});
}

double Reverb::comb(Comb& c, double x) const {
    const double out = c.line[c.pos];
    c.store = out * (1.0 - damping_) + c.store * damping_;
    c.line[c.pos] = static_cast<float>(x + c.store * feedback_);
    c.pos = (c.pos + 1) % c.line.size();
    return out;
}

double Reverb::allpass(Allpass& a, double x) {
    const double delayed = a.line[a.pos];
    a.line[a.pos] = static_cast<float>(x + delayed * 0.5);
    a.pos = (a.pos + 1) % a.line.size();
    return delayed - x;
}

double Reverb::process(double x) {
    const double in = 0.03 * x;
    double sum = 0.0;
    for (Comb& c : combs_) sum += comb(c, in);
    for (Allpass& a : allpasses_) sum = allpass(a, sum);
    return sum;
}

}  // namespace soundgen
