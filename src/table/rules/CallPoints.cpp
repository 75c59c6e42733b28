/*
 * Scores one settled call: a wrong double call by seat 0 or 2 gives {0, 1}, while any double call
 * by seat 1 gives {0, 2}.
 */
#include "table/rules/CallPoints.h"

namespace zibs {

SidePoints callPoints(int speaker, BubbleKind kind, bool right) {
    bool side1 = speaker == 0 || speaker == 2;
    int worth = kind == BubbleKind::DZ ? 2 : 1;
    if (!side1) return {0, worth};
    if (!right) return {0, 1};
    return {worth, 0};
}

}  // namespace zibs
