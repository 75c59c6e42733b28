/*
 * Compares spin times as whole UTC days: seconds 86399 and 86400 are one second apart yet on
 * different days.
 */
#include "menus/mainmenu/WheelDay.h"

namespace zibs {

long long dayOf(long long unixSeconds) {
    return unixSeconds / 86400;
}

bool spinUsedToday(long long spinTime, long long now) {
    return dayOf(spinTime) == dayOf(now);
}

bool wheelBadgeShown(long long roueTime, long long extraRoueTime, long long now) {
    return !(spinUsedToday(roueTime, now) && spinUsedToday(extraRoueTime, now));
}

}  // namespace zibs
