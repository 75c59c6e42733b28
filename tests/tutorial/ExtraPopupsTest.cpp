#include <gtest/gtest.h>

#include "support/TutorialFixture.h"
#include "tutorial/extra/PopupTuto.h"

using namespace zibs;

TEST(ShortLessonPopup, PagesThenClosesAndMovesTheStepLikeTheLessonPopup) {
    struct Case {
        int step;
        int stepAfter;
        bool signPopup;
    };
    for (const Case c : {Case{1, 2, false}, Case{2, 2, false}, Case{3, 4, false}, Case{4, 4, false},
                         Case{5, 5, true}}) {
        TutorialFixture f;
        f.open();
        f.readToEnd();
        auto& p = *f.as<zibs::PopupTuto>("PopupTutoCourt");
        f.table().TutoStep = c.step;
        f.tree.paused = true;
        p.pop();
        const auto row = zibs::PopupTuto::rowOf(c.step);
        EXPECT_EQ(f.text("PopupTutoCourt/Header/Label"), f.textOf(row.header));
        EXPECT_EQ(f.text("PopupTutoCourt/Texte"), f.textOf(row.page1));
        f.tap("PopupTutoCourt/Continuer");
        if (!c.signPopup) {
            EXPECT_EQ(p.page, 2);
            EXPECT_EQ(f.text("PopupTutoCourt/Texte"), f.textOf(row.page2));
            f.tap("PopupTutoCourt/Continuer");
            EXPECT_FALSE(f.tree.paused) << c.step;
        } else {
            EXPECT_TRUE(f.shown("PopupSigne/Column")) << "the side's sign is chosen";
            EXPECT_TRUE(f.tree.paused);
        }
        EXPECT_FALSE(f.shown("PopupTutoCourt"));
        EXPECT_EQ(p.page, 1);
        EXPECT_EQ(f.step(), c.stepAfter);
        if (c.step == 3) {
            EXPECT_FALSE(f.as<engine::Button>("FaireSigne")->disabled);
        }
    }
}

TEST(ShortLessonPopup, QuitLeavesForTheMainMenuAndPraiseSaysWellDone) {
    TutorialFixture f;
    f.open();
    EXPECT_EQ(f.text("PopupTuto3/Label"), f.textOf("TutoMiniPop0"));
    f.as<zibs::PopupTuto>("PopupTutoCourt")->pop();
    f.tap("PopupTutoCourt/Quitter");
    f.run(0.1);
    EXPECT_TRUE(f.onMainMenu());
    EXPECT_FALSE(f.tree.paused);
}
