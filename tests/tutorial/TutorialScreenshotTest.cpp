/*
 * Drives the tutorial to chosen moments, saves a named picture of each and checks a few visible
 * facts beside it. The pictures are for people to judge; the assertions only make sure that the
 * intended popup, hint or background was there. Each scene gets its own fixture, and the language
 * is set before the table opens. A short run comes before the shots of popups, hints and bubbles
 * so that they have had time to appear.
 */
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "support/MenuFixture.h"
#include "support/TableFixture.h"
#include "support/TutorialFixture.h"
#include "tutorial/Bulle.h"

using namespace zibs;

// What a player sees at the lesson's turning points, written for people to look at.
TEST(TutorialScreenshot, FirstPopupHintSignLessonAndLastPage) {
    TutorialFixture f;
    f.open();
    f.run(0.5);
    MenuFixture::screenshot("tutorial-first-popup", f.tree);
    EXPECT_FALSE(f.text("PopupTuto/Texte").empty());
    f.readToEnd();
    f.dealt();
    f.tap("Start Next");
    ASSERT_TRUE(f.waitForNext());
    f.tap("Start Next");
    f.run(0.4);
    MenuFixture::screenshot("tutorial-hint", f.tree);
    EXPECT_EQ(f.hint(), f.textOf("TutoMiniPop1"));

    TutorialFixture s;
    s.jumpTo(5);
    // A popup belongs over a paused table, so the pause is set by hand when the lesson before it
    // is skipped.
    s.tree.paused = true;
    s.popup().pop();
    s.readToEnd();
    s.run(1);
    MenuFixture::screenshot("tutorial-side-sign", s.tree);
    EXPECT_TRUE(s.shown("PopupSigne/Column"));
    EXPECT_FALSE(s.shown("PopupSigne/Fleche1"));

    TutorialFixture g;
    g.jumpTo(8);
    g.tree.paused = true;
    g.popup().pop();
    g.readToEnd();
    g.run(1);
    MenuFixture::screenshot("tutorial-their-signs", g.tree);
    EXPECT_TRUE(g.shown("PopupSigne/Column2"));

    TutorialFixture h;
    h.jumpTo(7);
    // Spoken directly instead of waiting for an opponent to call. The shot is taken 0.3 seconds
    // in, while the bubble is up, and two more seconds let the call end the lesson at step 13.
    h.as<tuto::Bulle>("Bulle")->bulle(1, BubbleKind::Z, true, true);
    h.run(0.3);
    MenuFixture::screenshot("tutorial-bubble", h.tree);
    h.run(2);
    ASSERT_EQ(h.step(), 13);
    for (int k = 0; k < h.popup().imax; ++k) h.tap("PopupTuto/Droite");
    h.run(0.2);
    MenuFixture::screenshot("tutorial-last-page", h.tree);
    EXPECT_TRUE(h.shown("PopupTuto"));
}

// Every hint and the well-done banner over a dealt table, in both languages.
TEST(TutorialScreenshot, HintsAndBannerInBothLanguages) {
    const char* hints[] = {"TutoMiniPop1", "TutoMiniPop2", "TutoMiniPop3", "TutoMiniPop4",
                           "TutoMiniPop5", "TutoMiniPop6", "TutoMiniPop7", "TutoMiniPop8"};
    for (const char* langue : {"Francais", "English"}) {
        TutorialFixture f;
        f.config().langue = langue;
        f.open();
        f.readToEnd();
        f.dealt();
        f.tap("Start Next");
        ASSERT_TRUE(f.waitForNext());
        // The language goes into the picture's name, so the French and English shots do not share
        // one.
        const std::string lang = langue[0] == 'E' ? "en" : "fr";
        for (const char* key : hints) {
            f.table().hint(key);
            f.run(0.4);
            MenuFixture::screenshot("tutorial-" + lang + "-" + key, f.tree);
            EXPECT_EQ(f.hint(), f.textOf(key));
        }
        // Shown once straight after a hint and once after four quiet seconds, to compare the
        // banner following a hint with the banner alone.
        f.table().wellDone();
        f.run(0.4);
        MenuFixture::screenshot("tutorial-" + lang + "-well-done-after-hint", f.tree);
        f.run(4);
        f.table().wellDone();
        f.run(0.4);
        MenuFixture::screenshot("tutorial-" + lang + "-well-done", f.tree);
    }
}

// The lesson's table stands in the classic match table's room, not before a black wall.
TEST(TutorialScreenshot, TableStandsInTheMatchTablesRoom) {
    TableFixture match;
    match.open();
    TutorialFixture f;
    f.open();
    f.readToEnd();
    f.dealt();
    MenuFixture::screenshot("tutorial-table", f.tree);
    auto* room = match.as<engine::Sprite>("Scene/Fond");
    auto* fond = f.as<engine::Sprite>("Scene/Fond");
    // Two missing textures would also be equal, so the comparison below means something only if
    // this one is set.
    EXPECT_FALSE(fond->texture.empty());
    EXPECT_EQ(fond->texture, room->texture);
    EXPECT_EQ(fond->position.x, room->position.x);
    EXPECT_EQ(fond->position.y, room->position.y);
    EXPECT_EQ(fond->scale.x, room->scale.x);
    EXPECT_EQ(fond->scale.y, room->scale.y);
}

// A caught sign: the catching opponent's bubble and the hint side by side, in both languages.
TEST(TutorialScreenshot, CaughtSignBubbleBesideItsHint) {
    for (const char* langue : {"Francais", "English"}) {
        for (int seat : {1, 3}) {
            TutorialFixture f;
            f.config().langue = langue;
            f.jumpTo(4);
            // At step 4 a caught sign brings a hint and not a closing popup, which is why bubble
            // and hint can be pictured together. Both opponents are covered because the bubble is
            // drawn at the speaker's head.
            f.as<tuto::Bulle>("Bulle")->bulle(seat, BubbleKind::CZ, true, true);
            f.run(0.4);
            MenuFixture::screenshot(
                std::string("tutorial-caught-") + langue + "-" + std::to_string(seat), f.tree);
            EXPECT_EQ(f.hint(), f.textOf("TutoMiniPop3"));
        }
    }
}
