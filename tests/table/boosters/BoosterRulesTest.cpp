/*
 * Checks the booster and wheel rules as plain functions, without a table or a scene. The booster
 * half covers what a press does and where the snow and the explosion are placed; the wheel half
 * covers prizes by angle, the shape of a spin and which spin of a day is free.
 */
#include "table/boosters/BoosterRules.h"

#include <gtest/gtest.h>

#include "menus/wheel/WheelRules.h"

namespace zibs {
namespace {

TEST(BoosterRules, APressDependsOnTheStockAndThePickMode) {
    using A = BoosterAction;
    struct Case {
        Booster b;
        PickMode mode;
        int stock;
        A action;
    };
    // An empty stock decides first: even in the Joker pick mode a press with 0 left is ignored.
    // With stock left, any pick mode turns a press on any booster into leaving that mode.
    const Case cases[] = {
        {Booster::Freeze, PickMode::None, 0, A::Ignore},
        {Booster::Signal, PickMode::None, 0, A::Ignore},
        {Booster::Joker, PickMode::Joker, 0, A::Ignore},
        {Booster::Freeze, PickMode::None, 2, A::EnterFreezePick},
        {Booster::Joker, PickMode::None, 1, A::EnterJokerPick},
        {Booster::Signal, PickMode::None, 1, A::UseSignal},
        {Booster::Signal, PickMode::Freeze, 3, A::LeavePick},
        {Booster::Freeze, PickMode::Freeze, 1, A::LeavePick},
        {Booster::Joker, PickMode::Freeze, 1, A::LeavePick},
        {Booster::Freeze, PickMode::Joker, 1, A::LeavePick},
    };
    for (const Case& c : cases) {
        // Packs booster, mode and stock into one number, one decimal digit each for the last two.
        SCOPED_TRACE(static_cast<int>(c.b) * 100 + static_cast<int>(c.mode) * 10 + c.stock);
        EXPECT_EQ(pressBooster(c.b, c.mode, c.stock), c.action);
    }
}

TEST(BoosterRules, TheRightSeatsSnowMirrorsTheLeftOnesAboutTheFreezeButton) {
    const double freezeX = 846;
    SnowPile left{{-802, 335}, -15.6};
    SnowPile right = mirroredSnow(left, freezeX);
    // The pile's position is relative to the button. The left pile lies at 846 - 802 = 44, so its
    // mirror lies at 1024 - 44 = 980, which is 134 from the button.
    EXPECT_DOUBLE_EQ(freezeX + left.position.x + freezeX + right.position.x, 1024);
    EXPECT_DOUBLE_EQ(right.position.y, 335);
    EXPECT_DOUBLE_EQ(right.rotation, 15.6);
    EXPECT_DOUBLE_EQ(jokerExplosionAt(3).x, 291.812);
}

TEST(WheelRules, EveryStopAngleHasThePrizeOfItsSector) {
    const char* bySector[12] = {"Signal", "Nothing", "Freeze", "Joker", "Signal", "Freeze",
                                "Signal", "Nothing", "Freeze", "Joker", "Freeze", "Nothing"};
    // Each sector spans 30 degrees and includes its start: 29 is still sector 0, and 30 is sector
    // 1.
    for (int a = 0; a < 360; ++a) EXPECT_EQ(prizeName(prizeAt(a)), bySector[a / 30]) << a;
    // Angles past a full turn wrap, so 362 counts as 2, in sector 0.
    EXPECT_EQ(prizeAt(362), Booster::Signal);
}

TEST(WheelRules, ASpinStopsJustPastASectorsStart) {
    for (double start : {0.0, 17.5, 359.0, 1000.25})
        for (int T = 65; T <= 69; ++T) {
            std::vector<double> keys = spinAngles(start, T);
            ASSERT_GE(keys.size(), static_cast<std::size_t>(T));
            // The keys are a tenth of a second apart, so 8 seconds allow at most 81 of them.
            EXPECT_LE(0.1 * static_cast<double>(keys.size() - 1), 8.0);
            EXPECT_DOUBLE_EQ(keys.front(), start);
            int stop = stopAngle(keys.back());
            EXPECT_GE(stop, 0);
            EXPECT_LT(stop, 360);
            EXPECT_LE(stop % 30, 2) << start << " " << T;
            // By key T the wheel has made two full turns and 106 to 118 degrees more, whatever T
            // is.
            double turned = keys[static_cast<std::size_t>(T - 1)] - start;
            EXPECT_GT(turned, 826);
            EXPECT_LT(turned, 838);
        }
}

TEST(WheelRules, TheFirstSpinOfAUtcDayIsTheFreeOne) {
    // One hour into a UTC day. A last spin exactly at midnight belongs to today, and one a second
    // earlier to yesterday, so the calendar day counts and not 24 elapsed hours.
    constexpr long long kDay = 86400, today = 20818 * kDay + 3600;
    EXPECT_EQ(spinKeyFor(1590503414, today), SpinKey::RoueTime);
    EXPECT_EQ(spinKeyFor(today - 3600, today), SpinKey::ExtraRoueTime);
    EXPECT_EQ(spinKeyFor(today - 3601, today), SpinKey::RoueTime);
}

}  // namespace
}  // namespace zibs
