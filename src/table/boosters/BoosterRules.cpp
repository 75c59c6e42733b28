/*
 * Holds the boosters' decisions and positions as pure functions, which Boosters calls and then
 * carries out.
 */
#include "table/boosters/BoosterRules.h"

namespace zibs {

BoosterAction pressBooster(Booster booster, PickMode mode, int stock) {
    // The stock is tested before the mode, so a press on an empty booster does not even leave an
    // open pick.
    if (stock <= 0) return BoosterAction::Ignore;
    if (mode != PickMode::None) return BoosterAction::LeavePick;
    switch (booster) {
        case Booster::Freeze:
            return BoosterAction::EnterFreezePick;
        case Booster::Joker:
            return BoosterAction::EnterJokerPick;
        case Booster::Signal:
            break;
    }
    return BoosterAction::UseSignal;
}

SnowPile mirroredSnow(SnowPile left, double freezeButtonX) {
    // Positions count from the Freeze button, so its x is taken off twice to mirror across a 1024
    // wide screen. With the button at 60, a pile at 100 stands at 160; the result, 804, stands at
    // 864, which is 1024 - 160.
    return {{1024 - left.position.x - 2 * freezeButtonX, left.position.y}, -left.rotation};
}

engine::Vec2 jokerExplosionAt(int k) {
    // Card 0 is the rightmost, at x 741.812; card 3 is at 291.812.
    return {741.812 - 150.0 * k, 505};
}

}  // namespace zibs
