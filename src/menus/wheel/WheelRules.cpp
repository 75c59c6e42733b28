/*
 * Does the wheel's arithmetic without touching a node: the angles of a slowing spin, the whole
 * degree it stops on, the prize at that degree and which spin time to record. The functions keep
 * no state, so the caller passes in angles and times.
 */
#include "menus/wheel/WheelRules.h"

#include <cmath>

#include "menus/mainmenu/WheelDay.h"

namespace zibs {

Prize prizeAt(int stopAngle) {
    constexpr Prize kNothing;
    constexpr Prize kFreeze = Booster::Freeze, kSignal = Booster::Signal, kJoker = Booster::Joker;
    // Twelve sectors of 30 degrees, from 0.
    static constexpr Prize kSectors[12] = {kSignal, kNothing, kFreeze, kJoker, kSignal, kFreeze,
                                           kSignal, kNothing, kFreeze, kJoker, kFreeze, kNothing};
    // The second remainder brings negative angles into 0 to 359: -30 becomes 330, the last sector.
    int a = ((stopAngle % 360) + 360) % 360;
    return kSectors[a / 30];
}

std::string_view prizeName(Prize prize) {
    return prize ? boosterName(*prize) : "Nothing";
}

std::vector<double> spinAngles(double start, int T) {
    std::vector<double> keys{start};
    double angle = start, step = 36;
    for (int i = 0; i < T - 1; ++i) {
        step /= 1.04;
        angle += step;
        keys.push_back(angle);
    }
    const auto sector = [](double a) { return static_cast<long long>(std::floor(a / 30)); };
    const long long last = sector(angle);
    // Goes on at the last step size until the next sector begins, so the wheel stops just past a
    // boundary: from 100 in steps of 3 it ends at 121.
    while (sector(angle) == last) {
        angle += step;
        keys.push_back(angle);
    }
    return keys;
}

int stopAngle(double finalAngle) {
    return static_cast<int>(static_cast<long long>(finalAngle) % 360);
}

SpinKey spinKeyFor(long long roueTime, long long now) {
    return spinUsedToday(roueTime, now) ? SpinKey::ExtraRoueTime : SpinKey::RoueTime;
}

}  // namespace zibs
