#include <gtest/gtest.h>

#include "support/TutorialFixture.h"

using namespace zibs;

TEST(TutorialRoad, OpensOnTheFirstLessonPausedAndDealsOnceItCloses) {
    TutorialFixture f;
    f.open();
    ASSERT_NE(f.tableOrNull(), nullptr);
    EXPECT_EQ(f.step(), 1);
    EXPECT_TRUE(f.tree.paused);
    EXPECT_TRUE(f.shown("PopupTuto"));
    EXPECT_FALSE(f.text("PopupTuto/Header/Label").empty());
    EXPECT_EQ(f.jeu().cartes().size(), 52u);
    EXPECT_EQ(f.jeu().cartes()[16], "107");
    f.readToEnd();
    EXPECT_EQ(f.step(), 2);
    EXPECT_FALSE(f.tree.paused);
    f.run(18);
    EXPECT_FALSE(f.as<engine::Button>("Start Next")->disabled);
}
