/*
 * Checks when the wheel's badge shows, by comparing the UTC day of each stored spin time with that
 * of the current time.
 */
#include "menus/mainmenu/WheelDay.h"

#include <gtest/gtest.h>

namespace zibs {
namespace {

// All times are in seconds since 1970, so whole multiples of this fall on midnight UTC.
constexpr long long kDay = 86400;
// 2026-12-31 12:00 UTC.
constexpr long long kNoon = 20818 * kDay + 12 * 3600;
constexpr long long kMidnight = 20818 * kDay;

TEST(WheelDay, TheBadgeShowsUntilBothOfTodaysSpinsAreUsed) {
    struct Case {
        const char* what;
        long long roue, extra;
        bool shown;
    };
    // The badge goes only when both spins fall on today's date. A spin at exactly midnight counts
    // as today's, one a second earlier as yesterday's, even though fewer than 24 hours have
    // passed.
    const Case cases[] = {
        {"neither spin today", kNoon - 3 * kDay, kNoon - 3 * kDay, true},
        {"free spin today, extra not", kNoon - 60, kNoon - 2 * kDay, true},
        {"extra spin today, free not", kNoon - 2 * kDay, kNoon - 60, true},
        {"both today", kMidnight, kNoon, false},
        {"both at 23:59 UTC yesterday", kMidnight - 60, kMidnight - 1, true},
        {"free at 23:59 UTC yesterday, extra today", kMidnight - 60, kMidnight, true},
        {"the new record's past time", 1590503414, 1590503414, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wheelBadgeShown(c.roue, c.extra, kNoon), c.shown);
    }
}

TEST(WheelDay, DaysChangeAtMidnightUtc) {
    EXPECT_EQ(dayOf(kMidnight - 1), dayOf(kMidnight) - 1);
    EXPECT_EQ(dayOf(kMidnight), dayOf(kMidnight + kDay - 1));
    EXPECT_TRUE(spinUsedToday(kMidnight, kMidnight + kDay - 1));
    EXPECT_FALSE(spinUsedToday(kMidnight - 1, kMidnight));
}

}  // namespace
}  // namespace zibs
