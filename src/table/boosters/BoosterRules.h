#pragma once

// The boosters' pure rules: what a press on a booster button does in each pick mode, and
// where the freeze's snow pile and the joker's explosion go. Used by `Boosters`; no state.

#include "engine/Vec2.h"
#include "services/Booster.h"

namespace zibs {

enum class PickMode { None, Freeze, Joker };
enum class BoosterAction { Ignore, LeavePick, EnterFreezePick, EnterJokerPick, UseSignal };

// A press on a booster with `stock` left while `mode` is on. A stock of 0 ignores the
// press; a press during a pick mode only leaves it, whichever booster it was.
BoosterAction pressBooster(Booster booster, PickMode mode, int stock);

struct SnowPile {
    engine::Vec2 position;
    double rotation = 0;
};

// The pile over the right opponent: the left one's mirrored about the Freeze button's
// column, turned the other way.
SnowPile mirroredSnow(SnowPile left, double freezeButtonX);

// Where the joker's explosion covers hand card k (0 to 3).
engine::Vec2 jokerExplosionAt(int k);

}  // namespace zibs
