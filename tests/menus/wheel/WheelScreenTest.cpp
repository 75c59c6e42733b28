/*
 * Drives the wheel of the main menu through real taps on a menu fixture, with the clock and the
 * random seed fixed so that a run repeats exactly. What a tap opens depends on two saved moments,
 * RoueTime and ExtraRoueTime: they are written before the scene opens, and a spin started here
 * writes them back. The last test plays the part of the advertising service by emitting its events
 * by hand, in the order loaded, rewarded, closed.
 */
#include <gtest/gtest.h>

#include "engine/Advert.h"
#include "engine/Button.h"
#include "engine/Random.h"
#include "menus/wheel/Roue.h"
#include "support/MenuFixture.h"

namespace {

constexpr const char* kWheelButton = "SceneRoot/Control/Menu/RoueFortune";
// Noon UTC of a day counted from the Unix epoch, so that kNow - 60 and kNow - 30 still fall on the
// same UTC day.
constexpr long long kNow = 20818LL * 86400 + 12 * 3600;

// The sum tells that a prize was paid without depending on which stock received it.
int stocks(MenuFixture& f) {
    return f.data().whole("FreezeNumber") + f.data().whole("SignalNumber") +
           f.data().whole("JokerNumber");
}

TEST(WheelScreen, TheFreeSpinOfTheDayPaysItsPrizeAndLeadsBackToTheBoostersPopup) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        MenuFixture f;
        f.tree.setUnixTime(kNow);
        f.tree.random().lock(seed);
        f.open("Scenes/MainMenu");
        ASSERT_TRUE(f.tap(kWheelButton));
        EXPECT_TRUE(f.tree.paused);
        EXPECT_TRUE(f.shown("SceneRoot/Roue"));
        // The way back stays hidden until the wheel has stopped, so a started spin cannot be left
        // halfway.
        EXPECT_FALSE(f.shown("SceneRoot/Roue/Retour"));
        f.run(1.5);
        if (seed == 1) f.screenshot("wheel-idle");
        ASSERT_TRUE(f.tap("SceneRoot/Roue/RoueButton"));
        // The spin is spent at the tap, not at the stop: the moment is saved before the wheel has
        // turned.
        EXPECT_EQ(f.data().time("RoueTime"), kNow);
        EXPECT_TRUE(f.as<engine::Button>("SceneRoot/Roue/RoueButton")->disabled);
        f.run(3);
        if (seed == 1) f.screenshot("wheel-spinning");
        f.run(7);
        auto* wheel = f.as<zibs::Roue>("SceneRoot/Roue");
        int stop = static_cast<int>(wheel->degreTotal);
        // The stop may lie at most 2 whole degrees past a multiple of 30: 92 gives 2 and passes,
        // 93 gives 3 and fails, and so does 89 with 29.
        EXPECT_LE(stop % 30, 2);
        // The wheel as drawn stands where it stopped.
        double shown = f.node("SceneRoot/Roue/Roue/Roue")->rotation;
        // The drawn rotation keeps its whole turns, so it is reduced first: 1890 becomes 90.
        EXPECT_EQ(static_cast<int>(static_cast<long long>(shown) % 360), stop);
        // A Lot of 0 is a stop without a prize, which leaves the sum at 6.
        EXPECT_EQ(stocks(f), wheel->Lot ? 7 : 6) << prizeName(wheel->Lot);
        EXPECT_TRUE(f.shown("SceneRoot/Roue/Retour"));
        if (seed == 1) f.screenshot("wheel-prize");
        f.tap("SceneRoot/Roue/Retour");
        EXPECT_FALSE(f.shown("SceneRoot/Roue"));
        EXPECT_TRUE(f.shown("SceneRoot/PopupBoosters"));
    }
}

TEST(WheelScreen, AfterTheFreeSpinTheButtonOpensTheBoostersPopupWithoutAdverts) {
    MenuFixture f;
    f.tree.setUnixTime(kNow);
    f.data().data["RoueTime"] = kNow - 60;
    f.open("Scenes/MainMenu");
    ASSERT_TRUE(f.tap(kWheelButton));
    EXPECT_TRUE(f.shown("SceneRoot/PopupBoosters"));
    EXPECT_FALSE(f.shown("SceneRoot/Roue"));
    const std::string pub = "SceneRoot/PopupBoosters/SecondPart/ExtraFreeBonus2/Pub";
    // No advertising service: the failed state at once, no loading sign.
    EXPECT_TRUE(f.as<engine::Button>(pub)->disabled);
    EXPECT_FALSE(f.shown(pub + "/Loading"));
    EXPECT_TRUE(f.shown(pub + "/Label"));
    EXPECT_EQ(f.text(pub + "/Label"), "Erreur connexion");
    EXPECT_TRUE(f.as<engine::Button>("SceneRoot/PopupBoosters/SecondPart/FreeBonus")->disabled);
    f.screenshot("boosters-popup");
    f.tap("SceneRoot/PopupBoosters/Retour");
    EXPECT_FALSE(f.tree.paused);
    EXPECT_FALSE(f.shown("SceneRoot/PopupBoosters"));
    EXPECT_TRUE(f.shown("SceneRoot/TopMenu/Vie"));
}

TEST(WheelScreen, TheExtraSpinTakenTodayLeavesTheAdvertButtonOff) {
    MenuFixture f;
    f.tree.setUnixTime(kNow);
    f.data().data["RoueTime"] = kNow - 60;
    f.data().data["ExtraRoueTime"] = kNow - 30;
    f.open("Scenes/MainMenu");
    const std::string pub = "SceneRoot/PopupBoosters/SecondPart/ExtraFreeBonus2/Pub";
    // The popup is not opened by a tap here, so its button must already be settled once the scene
    // is open.
    EXPECT_TRUE(f.as<engine::Button>(pub)->disabled);
    EXPECT_FALSE(f.node(pub + "/Loading")->visible());
    EXPECT_EQ(f.text(pub + "/Label"), "A demain");
}

// The advertising events as an advertising service would raise them.
TEST(WheelScreen, AWatchedVideoGivesTheExtraSpinOnThePopupsOwnWheel) {
    MenuFixture f;
    f.tree.setUnixTime(kNow);
    f.data().data["RoueTime"] = kNow - 60;
    f.open("Scenes/MainMenu");
    f.tap(kWheelButton);
    auto* advert = f.as<engine::AdvertNode>("SceneRoot/PopupBoosters/AdvertNode");
    const std::string pub = "SceneRoot/PopupBoosters/SecondPart/ExtraFreeBonus2/Pub";
    advert->rewardedVideoLoaded.emit();
    EXPECT_FALSE(f.as<engine::Button>(pub)->disabled);
    EXPECT_EQ(f.text(pub + "/Label"), "Voir Pub");
    // A reward the popup did not ask for gives nothing.
    advert->rewarded.emit();
    // Only a tap on the button arms the reward, which is why the same event counts three lines
    // further on.
    EXPECT_NE(f.data().whole("PubLeft2"), 0);
    ASSERT_TRUE(f.tap(pub));
    advert->rewarded.emit();
    EXPECT_EQ(f.data().whole("PubLeft2"), 0);
    advert->rewardedVideoClosed.emit();
    // The reward brings the counter to 0 and the closing of the video puts it back to 1, so the
    // two events must be checked one after the other.
    EXPECT_EQ(f.data().whole("PubLeft2"), 1);
    EXPECT_EQ(f.text(pub + "/Label"), "A demain");
    EXPECT_TRUE(f.as<engine::Button>(pub)->disabled);
    EXPECT_TRUE(f.shown("SceneRoot/PopupBoosters/Roue"));
    f.screenshot("boosters-popup-wheel");
    ASSERT_TRUE(f.tap("SceneRoot/PopupBoosters/Roue/RoueButton"));
    EXPECT_EQ(f.data().time("ExtraRoueTime"), kNow);
    // The two spins keep separate moments: the extra one must leave that of the free spin
    // untouched.
    EXPECT_EQ(f.data().time("RoueTime"), kNow - 60);
}

}  // namespace
