#include <gtest/gtest.h>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "services/App.h"
#include "support/TableFixture.h"
#include "table/rules/Cards.h"
#include "table/rules/OpponentProfile.h"

namespace {

void shoot(TableFixture& f, const std::string& name) {
    engine::Canvas canvas(zibs::appInfo());
    canvas.render(f.tree.root());
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/" + name + ".png"));
}

int stock(TableFixture& f, const char* key) {
    return f.data().whole(key);
}

TEST(BoostersOnTheTable, FreezeStopsTheSeatFifteenSecondsEvenBehindAPopup) {
    for (int seat : {1, 3}) {
        SCOPED_TRACE(seat);
        TableFixture f;
        f.openAndStart();
        f.run(0.5);
        ASSERT_TRUE(f.node("Boosters/Freeze")->visible());
        ASSERT_TRUE(f.tap("Boosters/Freeze"));
        EXPECT_TRUE(f.tree.paused);
        if (seat == 3) shoot(f, "boosters-freeze-pick");
        ASSERT_TRUE(f.tap("Boosters/Player" + std::to_string(seat)));
        EXPECT_EQ(stock(f, "FreezeNumber"), 1);
        EXPECT_TRUE(f.as<engine::Button>("Boosters/Freeze")->disabled);
        f.run(1);
        EXPECT_FALSE(f.tree.paused);
        EXPECT_TRUE(f.table().frozen(seat));
        EXPECT_TRUE(f.node("Boosters/Freeze/Neige")->visible());
        if (seat == 3) {
            // The pile sits over the right seat, the mirror image of the left one's.
            auto p = f.table().profile().SnowPosition;
            double fx = f.node("Boosters/Freeze")->position.x;
            EXPECT_DOUBLE_EQ(f.node("Boosters/Freeze/Neige")->position.x, 1024 - p.x - 2 * fx);
            EXPECT_DOUBLE_EQ(f.node("Boosters/Freeze/Neige")->rotation,
                             -f.table().profile().SnowRotation);
            shoot(f, "boosters-freeze-seat3");
        } else {
            shoot(f, "boosters-freeze-seat1");
        }
        // The frozen seat makes no exchange; a popup pausing the table leaves the
        // freeze's 15 s running.
        auto& cards = f.jeu().cartes();
        const std::vector<std::string> held(cards.begin() + 4 * seat, cards.begin() + 4 * seat + 4);
        // Holding four of a kind, it would sign in most steps: frozen, it shows nothing.
        f.table().markFour(seat == 1 ? 1 : 3);
        auto* signs =
            f.as<engine::AnimationPlayer>("Animations/SignesJoueur" + std::to_string(seat));
        ASSERT_NE(signs, nullptr);
        for (int i = 0; i < 140; ++i) {
            f.tree.advance(0.05);
            ASSERT_FALSE(signs->isPlaying()) << "a sign at " << i * 0.05 << " s";
        }
        f.tree.paused = true;
        f.run(7.5);
        EXPECT_TRUE(f.table().frozen(seat));
        EXPECT_EQ(std::vector<std::string>(cards.begin() + 4 * seat, cards.begin() + 4 * seat + 4),
                  held);
        f.run(0.5);
        f.tree.paused = false;
        EXPECT_FALSE(f.table().frozen(seat));
        EXPECT_FALSE(f.node("Boosters/Freeze/Neige")->visible());
        EXPECT_FALSE(f.as<engine::Button>("Boosters/Freeze")->disabled);
    }
}

TEST(BoostersOnTheTable, JokeringTheSelectedCardClearsTheSelection) {
    TableFixture f;
    f.openAndStart();
    f.run(0.5);
    ASSERT_TRUE(f.tap("Sprite1/TouchButton"));
    ASSERT_TRUE(f.table().selectionOpen());
    f.tap("Boosters/Joker");
    f.tap("Boosters/Card1");
    f.run(1.5);
    EXPECT_FALSE(f.table().selectionOpen());
    EXPECT_FALSE(f.jeu().Select.has_value());
    EXPECT_FALSE(f.node("Sprite1/TouchButton/Select")->visible());
    EXPECT_EQ(f.as<engine::Sprite>("Sprite1")->frame(), zibs::kJokerFrame);
}

TEST(BoostersOnTheTable, SignalDuringTheFreezePickOnlyLeavesIt) {
    TableFixture f;
    f.openAndStart();
    f.run(0.5);
    f.tap("Boosters/Freeze");
    f.tap("Boosters/Signal");
    EXPECT_FALSE(f.tree.paused);
    EXPECT_FALSE(f.node("Boosters/Player1")->visible());
    EXPECT_EQ(stock(f, "SignalNumber"), 2);
    EXPECT_EQ(stock(f, "FreezeNumber"), 2);
}

TEST(BoostersOnTheTable, SignalRevealsTheRealSignAndDimsTheButton) {
    TableFixture f;
    f.openAndStart();
    f.run(0.5);
    ASSERT_TRUE(f.tap("Boosters/Signal"));
    EXPECT_EQ(stock(f, "SignalNumber"), 1);
    EXPECT_TRUE(f.tree.paused);
    EXPECT_TRUE(f.node("PopupSignal")->visible());
    shoot(f, "boosters-signal-ball");
    ASSERT_TRUE(f.tap("PopupSignal/Boule"));
    f.run(1.5);
    int sign = f.data().whole("SigneAdverse");
    EXPECT_EQ(f.as<engine::Label>("PopupSignal/Column2/Grid/Label")->text,
              f.table().profile().SignalTab[static_cast<std::size_t>(sign - 1)]);
    EXPECT_TRUE(f.node("PopupSignal/Column2")->visible());
    shoot(f, "boosters-signal-reveal");
    ASSERT_TRUE(f.tap("PopupSignal/Continuer/Continuer"));
    EXPECT_FALSE(f.tree.paused);
    EXPECT_TRUE(f.as<engine::Button>("Boosters/Signal")->disabled);
}

TEST(BoostersOnTheTable, JokerTurnsTheCardIntoTheJokerAndLocksIt) {
    TableFixture f;
    f.openAndStart();
    f.run(0.5);
    ASSERT_TRUE(f.tap("Boosters/Joker"));
    shoot(f, "boosters-joker-pick");
    ASSERT_TRUE(f.tap("Boosters/Card2"));
    EXPECT_EQ(stock(f, "JokerNumber"), 1);
    f.run(0.2);
    shoot(f, "boosters-joker-explosion");
    f.run(1.5);
    EXPECT_EQ(f.jeu().cartes()[2], zibs::kJoker);
    EXPECT_TRUE(f.as<engine::Button>("Sprite2/TouchButton")->disabled);
    shoot(f, "boosters-joker-done");
    EXPECT_FALSE(f.tree.paused);
    // A second joker on the joker spends one and changes nothing.
    f.tap("Boosters/Joker");
    f.tap("Boosters/Card2");
    f.run(1.5);
    EXPECT_EQ(stock(f, "JokerNumber"), 0);
    EXPECT_EQ(f.jeu().cartes()[2], zibs::kJoker);
    // With none left the button shows 0 and ignores presses.
    EXPECT_EQ(f.as<engine::Label>("Boosters/Joker/Label")->text, "0");
    f.tap("Boosters/Joker");
    EXPECT_FALSE(f.tree.paused);
}

}  // namespace
