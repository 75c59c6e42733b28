#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AnimationPlayer.h"
#include "engine/Sprite.h"
#include "support/TutorialFixture.h"
#include "tutorial/Button.h"

using namespace zibs;

namespace {

const char* const kControls[] = {"Start Next", "FaireSigne", "Zib's", "Double Zib's",
                                 "Contre Zib's"};

// The lesson played before a popup step: the table the popup opens over.
int tableStepBefore(int step) {
    if (step <= 4) return step <= 2 ? 2 : 4;
    return step <= 9 ? 7 : 10;
}

// Every control would act if the screen ran: all enabled, the partner flagged and facing
// the human, no opponent facing.
void armTable(TutorialFixture& f) {
    for (const char* c : kControls) f.as<engine::Button>(c)->disabled = false;
    f.table().markFour(2);
    f.as<engine::Sprite>("Scene/Player1/Head")->setFrame(1);
    f.as<engine::Sprite>("Scene/Player3/Head")->setFrame(1);
    f.as<engine::Sprite>("Scene/Player2/Head")->setFrame(1);
}

// Opens the popup of `step` the way the lesson does, over a table in play.
void popupOver(TutorialFixture& f, int step, bool signPopup) {
    if (step == 1) {
        f.open();
    } else {
        const int before = tableStepBefore(step);
        f.jumpTo(before);
        if (before != 4) {
            f.tap("Start Next");
            ASSERT_TRUE(f.waitForNext());
        }
        f.table().setStep(step);
        f.table().openStep();
    }
    if (signPopup) f.readToEnd();
    armTable(f);
}

}  // namespace

TEST(TutorialWrongMoves, TableControlsDoNothingWhileAPopupPausesTheScreen) {
    struct Case {
        int step;
        bool signPopup;
    };
    const Case cases[] = {{1, false}, {3, false}, {5, false},  {5, true},   {6, false}, {8, false},
                          {8, true},  {9, false}, {11, false}, {12, false}, {13, false}};
    for (const Case c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + (c.signPopup ? ", sign popup" : ""));
        TutorialFixture f;
        popupOver(f, c.step, c.signPopup);
        const std::string open = c.signPopup ? "PopupSigne" : "PopupTuto";
        ASSERT_TRUE(f.shown(open));
        ASSERT_TRUE(f.tree.paused);
        // A page further on, so that a reopened lesson would show.
        if (!c.signPopup && f.popup().imax > 0 && f.shown("PopupTuto/Droite"))
            f.tap("PopupTuto/Droite");
        const int page = f.popup().i;
        const std::vector<std::string> cards = f.jeu().cartes();
        const int compt = f.as<tuto::Button>("Start Next")->compt;
        auto* push = f.as<engine::AnimationPlayer>("Animations/PushButtons");
        ASSERT_FALSE(push->isPlaying());

        for (const char* control : kControls) f.tap(control);
        f.tap("Sprite0/TouchButton");
        f.tap("Sprite16/TouchButton");
        f.tap("MenuButton");
        f.run(4);

        EXPECT_EQ(f.step(), c.step);
        EXPECT_EQ(f.jeu().cartes(), cards);
        EXPECT_EQ(f.hint(), "");
        EXPECT_FALSE(f.shown("PopupTuto3"));
        EXPECT_FALSE(f.shown("Bulle"));
        EXPECT_FALSE(push->isPlaying()) << "no control took the press";
        EXPECT_EQ(f.as<tuto::Button>("Start Next")->compt, compt);
        EXPECT_FALSE(f.table().selectionOpen());
        EXPECT_EQ(f.table().passesAsked(), 0);
        EXPECT_TRUE(f.shown(open));
        EXPECT_EQ(f.popup().i, page);
        EXPECT_TRUE(f.tree.paused);
        if (c.step == 9) {
            EXPECT_FALSE(f.shown("PopupTuto/Droite")) << "a level comes before any paging";
            EXPECT_FALSE(f.popup().level.has_value());
        }
    }
}

TEST(TutorialWrongMoves, TimerRunningOutAtTheCallLessonOnlyHints) {
    TutorialFixture f;
    f.jumpTo(7);
    f.tap("Start Next");
    ASSERT_TRUE(f.waitForNext());
    auto* next = f.as<tuto::Button>("Start Next");
    const int compt = next->compt;
    const std::vector<std::string> cards = f.jeu().cartes();
    f.run(20.5);
    EXPECT_EQ(f.hint(), f.textOf("TutoMiniPop2"));
    EXPECT_EQ(f.text("Chrono/ChronoImage/TempsRestant"), "0");
    EXPECT_EQ(f.jeu().cartes(), cards) << "the middle stays";
    EXPECT_EQ(next->compt, compt) << "no Next follows";
    EXPECT_FALSE(next->disabled);
    EXPECT_EQ(f.step(), 7);
    // The count stays out until a computer pass ends, then runs again from 20.
    f.run(10);
    EXPECT_EQ(f.text("Chrono/ChronoImage/TempsRestant"), "0");
    f.swap(0, 16);
    ASSERT_TRUE(f.waitForNext());
    EXPECT_EQ(f.text("Chrono/ChronoImage/TempsRestant"), "20");
}

TEST(TutorialWrongMoves, LastLessonIgnoresTheDisabledCallsAndSign) {
    TutorialFixture f;
    f.jumpTo(10);
    f.tap("Start Next");
    ASSERT_TRUE(f.waitForNext());
    for (const char* b : {"Zib's", "Double Zib's", "FaireSigne"})
        ASSERT_TRUE(f.as<engine::Button>(b)->disabled) << b;
    // Each press would be a right call if it were taken: the human and the partner hold
    // four of a kind and the partner faces the human.
    for (int i = 0; i < 4; ++i) f.jeu().cartes()[static_cast<std::size_t>(i)] = "108";
    f.table().markFour(2);
    f.tap("Zib's");
    f.tap("Double Zib's");
    f.as<engine::Sprite>("Scene/Player1/Head")->setFrame(1);
    f.as<engine::Sprite>("Scene/Player3/Head")->setFrame(1);
    f.as<engine::Sprite>("Scene/Player2/Head")->setFrame(1);
    f.tap("FaireSigne");
    EXPECT_EQ(f.hint(), "");
    EXPECT_FALSE(f.shown("PopupTuto3"));
    EXPECT_FALSE(f.shown("Bulle"));
    f.run(2.5);
    EXPECT_EQ(f.step(), 10);
    EXPECT_FALSE(f.tree.paused);
}
