#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "support/MenuFixture.h"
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
