#include "engine/Random.h"

#include <chrono>
#include <cmath>

namespace engine {

void Random::seedFromClock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    seed(static_cast<std::uint64_t>(now));
}

int Random::whole(int a, int b) {
    if (b <= a) return a;
    double r = real(a, b);
    int v = static_cast<int>(std::floor(r));
    return v >= b ? b - 1 : v;
}

}  // namespace engine
