/*
 * Plays the tutorial from its opening popup to the main menu through the same taps a player makes,
 * and checks the step number, pause state, cards and saved signs on the way. TutorialFixture owns
 * the whole game for one test, so state is shared within a test and not between tests. Control
 * alternates between popups, which pause the tree and are read to the end, and table play, which
 * needs the deal finished before a control is tapped. Some tests take a shortcut by setting
 * TutoStep and popping the popup by hand.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "services/Progress.h"
#include "support/TutorialFixture.h"
#include "tutorial/Bulle.h"

using namespace zibs;

namespace {

int sevensInHand(TutorialFixture& f) {
    int n = 0;
    for (int v : f.jeu().deck.handOf(0))
        if (v == 7) ++n;
    return n;
}

// The first lesson the right way: two sevens, two sevens again, then four.
void sevensLesson(TutorialFixture& f) {
    // The popup has to be read first, because the deal does not start while it is open. A failed
    // ASSERT in this helper ends only the helper, so the caller checks the step again afterwards.
    f.readToEnd();
    f.dealt();
    f.tap("Start Next");
    f.run(1.2);
    f.swap(0, 16);  // "101" for the middle's "107"
    ASSERT_TRUE(f.waitForNext());
    ASSERT_EQ(sevensInHand(f), 2);
    f.tap("Start Next");
    ASSERT_TRUE(f.waitForNext());
    f.tap("Start Next");
    ASSERT_TRUE(f.waitForNext());
    // The third middle holds "407" and "207".
    for (int place = 16; place < 20; ++place)
        if (f.jeu().deck.values(16)[place - 16] == 7) {
            // Takes the first card that is not a seven, so the sevens already gathered stay in
            // hand. The search ends inside the hand because it holds two sevens, then three, while
            // one is still left in the middle.
            int hand = 0;
            while (f.jeu().deck.handOf(0)[hand] == 7) ++hand;
            f.swap(hand, place);
            ASSERT_TRUE(f.waitForNext());
        }
    ASSERT_EQ(sevensInHand(f), 4);
    f.tap("Start Next");
}

}  // namespace

TEST(TutorialRoad, OpensOnTheFirstLessonPausedAndDealsOnceItCloses) {
    TutorialFixture f;
    f.open();
    ASSERT_NE(f.tableOrNull(), nullptr);
    EXPECT_EQ(f.step(), 1);
    EXPECT_TRUE(f.tree.paused);
    EXPECT_TRUE(f.shown("PopupTuto"));
    EXPECT_FALSE(f.text("PopupTuto/Header/Label").empty());
    EXPECT_EQ(f.jeu().cartes()[16], "107");
    // Five seconds of a paused tree must not bring the deal any further.
    f.run(5);
    EXPECT_TRUE(f.as<engine::Button>("Start Next")->disabled) << "the deal waits for the lesson";
    f.readToEnd();
    EXPECT_EQ(f.step(), 2);
    EXPECT_FALSE(f.tree.paused);
    f.run(18);
    EXPECT_FALSE(f.as<engine::Button>("Start Next")->disabled);
}

TEST(TutorialRoad, TheWholeLessonFromTheFirstStepToTheMainMenu) {
    TutorialFixture f;
    f.open();
    sevensLesson(f);
    ASSERT_EQ(f.step(), 3);
    EXPECT_TRUE(f.tree.paused);
    f.readToEnd();
    ASSERT_EQ(f.step(), 4);
    EXPECT_FALSE(f.as<engine::Button>("FaireSigne")->disabled);
    EXPECT_FALSE(f.shown("Chrono/ChronoImage/TempsRestant"));
    // The partner faces the human and no opponent does: the partner answers.
    f.as<engine::Sprite>("Scene/Player1/Head")->setFrame(1);
    f.as<engine::Sprite>("Scene/Player3/Head")->setFrame(1);
    // The same frame number reads differently by seat: 1 turns the opponents away, while 1 on seat
    // 2 is the partner looking at the human.
    f.as<engine::Sprite>("Scene/Player2/Head")->setFrame(1);
    f.tap("FaireSigne");
    EXPECT_TRUE(f.shown("Bulle"));
    // The lesson moves on after the bubble has had its time, so play must advance before the step
    // is read.
    f.run(2.1);
    ASSERT_EQ(f.step(), 5);
    f.readToEnd();
    EXPECT_TRUE(f.shown("PopupSigne"));
    EXPECT_TRUE(f.tree.paused);
    f.tap("PopupSigne/Continuer/Continuer");
    ASSERT_EQ(f.step(), 6);
    EXPECT_FALSE(f.shown("PopupSigne"));
    EXPECT_TRUE(f.shown("PopupTuto"));
    EXPECT_TRUE(f.tree.paused) << "the next lesson opens over a paused table";
    f.readToEnd();
    ASSERT_EQ(f.step(), 7);
    // Places run four to a seat, so 8 is the first card of seat 2, the partner.
    EXPECT_EQ(f.jeu().cartes()[8], "109");
    f.dealt();
    f.tap("Start Next");
    ASSERT_TRUE(f.waitForNext());
    f.tap("Start Next");
    ASSERT_TRUE(f.waitForNext());
    EXPECT_TRUE(f.table().holdsFour(2)) << "the partner takes the nines of the first middles";
    f.tap("Start Next");
    // holdsFour looks at the cards and fourMarked at the partner's flag, so both are checked
    // before the call is made.
    EXPECT_TRUE(f.table().fourMarked(2));
    f.tap("Zib's");
    f.run(2.1);
    ASSERT_EQ(f.step(), 8);
    f.readToEnd();
    f.tap("PopupSigne/Continuer/Continuer");
    ASSERT_EQ(f.step(), 9);
    EXPECT_TRUE(f.shown("PopupTuto/Normal"));
    EXPECT_FALSE(f.shown("PopupTuto/Droite"));
    f.tap("PopupTuto/Normal");
    f.readToEnd();
    ASSERT_EQ(f.step(), 10);
    f.dealt();
    // Read before the tap, from the table the call will be judged on. A four at seat 1 or 3 makes
    // the counter call right and leads to step 11; otherwise it is wrong and leads to 12.
    const bool caught = f.table().holdsFour(1) || f.table().holdsFour(3);
    f.tap("Contre Zib's");
    f.run(2.1);
    ASSERT_EQ(f.step(), caught ? 11 : 12);
    f.readToEnd();
    f.run(0.1);
    EXPECT_TRUE(f.onMainMenu());
}

TEST(TutorialRoad, EveryDealHidesTheCardsOverlays) {
    TutorialFixture f;
    f.open();
    f.readToEnd();
    const char* overlays[] = {"Sprite0/FondCarte", "Sprite3/TextEdit", "Sprite16/FondCarte2",
                              "Sprite19/TextEdit"};
    for (const char* o : overlays) f.node(o)->show();
    // Shortcut to the lesson just before the deal under test: closing the popup of step 6 moves to
    // step 7, which deals again over the overlays shown above.
    f.table().TutoStep = 6;
    f.popup().pop();
    f.readToEnd();
    ASSERT_EQ(f.step(), 7);
    for (const char* o : overlays) EXPECT_FALSE(f.node(o)->visible()) << o;
}

// Nothing of the last deal's play carries into the next: no seat's four-of-a-kind flag, no
// selected card; the table is set up again and deals the lesson's deck.
TEST(TutorialRoad, ANewDealForgetsTheFlagsAndTheSelectionOfTheLastOne) {
    TutorialFixture f;
    f.open();
    f.readToEnd();
    for (int seat : {1, 2, 3}) f.table().markFour(seat);
    f.table().openSelection();
    // A copy, so the comparison at the end still sees the old cards after the table has dealt new
    // ones.
    const auto lastDeck = f.jeu().cartes();
    f.table().TutoStep = 6;
    f.popup().pop();
    f.readToEnd();
    ASSERT_EQ(f.step(), 7);
    for (int seat : {1, 2, 3}) EXPECT_FALSE(f.table().fourMarked(seat)) << seat;
    EXPECT_FALSE(f.table().selectionOpen());
    EXPECT_NE(f.jeu().cartes(), lastDeck) << "the lesson's own deck is dealt";
}

TEST(TutorialRoad, EachClosingLessonsLastPageLeavesForTheMainMenuRunning) {
    struct Case {
        int step;
        const char* way;
    };
    const Case cases[] = {
        {11, "a right counter call"}, {12, "a wrong counter call"}, {13, "an opponent's call"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        TutorialFixture f;
        f.jumpTo(10);
        f.tap("Start Next");
        ASSERT_TRUE(f.waitForNext());
        const char* mixed[] = {"102", "103", "104", "106"};
        for (int k = 0; k < 4; ++k) {
            // Places 4 to 7 are seat 1 and 12 to 15 are seat 3. Four equal values at seat 1 make
            // the counter call right for step 11, while the mixed hands, with values 2, 3, 4 and
            // 6, make it wrong for step 12.
            f.jeu().cartes()[static_cast<std::size_t>(4 + k)] = c.step == 11 ? "105" : mixed[k];
            // Seat 3 is mixed in all cases, so that no four gathered in the exchange pass decides
            // the outcome.
            f.jeu().cartes()[static_cast<std::size_t>(12 + k)] = mixed[k];
        }
        if (c.step == 13)
            f.as<tuto::Bulle>("Bulle")->bulle(3, BubbleKind::Z, true, true);
        else
            f.tap("Contre Zib's");
        f.run(2.1);
        ASSERT_EQ(f.step(), c.step);
        ASSERT_TRUE(f.tree.paused);
        // Every page but the last only turns.
        for (int k = 0; k < f.popup().imax; ++k) f.tap("PopupTuto/Droite");
        // Pages count from 0 to imax, so imax taps reach the last page without leaving. With imax
        // at 2, the first two taps turn and the third one leaves.
        EXPECT_FALSE(f.onMainMenu());
        f.tap("PopupTuto/Droite");
        f.run(0.1);
        EXPECT_TRUE(f.onMainMenu());
        // The closing popup paused the tree that the menu also runs on, so leaving has to lift the
        // pause.
        EXPECT_FALSE(f.tree.paused);
    }
}

TEST(TutorialRoad, LeavingAfterTheSignChoiceKeepsBothSignsAsLastWritten) {
    for (const char* way : {"PopupTuto/Quitter", "BackButton"}) {
        SCOPED_TRACE(way);
        TutorialFixture f;
        f.jumpTo(5);
        f.table().openStep();
        f.readToEnd();
        ASSERT_TRUE(f.shown("PopupSigne/Column"));
        // Drawn before the player chooses, so that the checks below show the choice left the
        // opponents' sign alone.
        const int drawn = Progress(f.data()).opponentsSign();
        f.tap("PopupSigne/Column/Grid/Signe3");
        // A second choice replaces the first: 3 and then 2 must be saved as 2.
        f.tap("PopupSigne/Column/Grid/Signe2");
        f.tap("PopupSigne/Continuer/Continuer");
        ASSERT_EQ(f.step(), 6);
        // The back button is on the table: leave it at step 7, once the deal is on.
        if (std::string(way) == "BackButton") {
            f.readToEnd();
            ASSERT_EQ(f.step(), 7);
            f.dealt();
        }
        f.tap(way);
        f.run(0.1);
        ASSERT_TRUE(f.onMainMenu());
        EXPECT_EQ(f.config().signe.whole(), 2);
        EXPECT_EQ(Progress(f.data()).opponentsSign(), drawn);
        // And on disk, as another run would read them.
        ConfigManager config(f.config().file());
        // These managers are built from the file paths and share no memory with the fixture's own,
        // so they show what was really written.
        EXPECT_EQ(config.signe.whole(), 2);
        engine::Random random;
        GameDataManager data(config, random, f.data().file());
        EXPECT_EQ(Progress(data).opponentsSign(), drawn);
    }
}
