#pragma once

#include <cstdint>

#include "Buffer.h"

namespace soundgen {

// Drums made from sines and noise. Each hit takes a seed so that hits of the same drum
// differ slightly, as played ones do, while the result stays the same from run to run.

// A falling sine with a click on top; `punch` in [0, 1] sets how hard it thumps.
Buffer kick(double punch);
Buffer snare(std::uint64_t seed);
// A closed hat for a short `decay`, an open one for a long one.
Buffer hat(std::uint64_t seed, double decay);
Buffer shaker(std::uint64_t seed);
// A wooden rim knock, for soft backbeats.
Buffer rim(std::uint64_t seed);
Buffer crash(std::uint64_t seed, double seconds);

}  // namespace soundgen
