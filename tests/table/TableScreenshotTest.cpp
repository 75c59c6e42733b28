/*
 * Plays a table through the fixture's taps and simulated seconds, renders its node tree on a
 * canvas and saves each picture as a PNG under ZIBS_TEST_OUTPUT. Most expectations only prove that
 * rendering and saving succeeded; one pixel and a few visible nodes are checked besides. SDL's
 * video part is started at the head of each test, before its canvas is made.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Canvas.h"
#include "engine/Label.h"
#include "services/App.h"
#include "support/TableFixture.h"
#include "table/rules/OpponentProfile.h"

// Pictures of the table for people to look at, and a check of what a player sees.
TEST(TableScreenshot, DealtTableShowsTheHandAndTheMiddle) {
    SDL_Init(SDL_INIT_VIDEO);
    TableFixture f;
    f.open(0, 9);
    engine::Canvas canvas(zibs::appInfo());
    EXPECT_TRUE(canvas.render(f.tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/table-sign-popup.png"));
    f.closeSignPopup();
    f.run(16);
    f.tap("Start Next");
    // The wait is taken from the opponents' own profile, so it still reaches past their delay when
    // the pair changes.
    f.run(f.table().profile().TimeBeforeAction + 1.5);
    EXPECT_TRUE(canvas.render(f.tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/table-dealt.png"));
    // A hand card is drawn at its slot: the card face is mostly white.
    engine::Color c = canvas.pixel(593, 560);
    // A sum above 600 means the three channels average more than 200.
    EXPECT_GT(c.r + c.g + c.b, 600);
    f.setHand(2, {"107", "207", "307", "407"});
    f.tap("Zib's");
    f.run(2.5);
    EXPECT_TRUE(canvas.render(f.tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/table-result.png"));
    EXPECT_TRUE(f.node("Popup")->visible());
}

TEST(TableScreenshot, VariantsCallsAndTheBubble) {
    SDL_Init(SDL_INIT_VIDEO);
    engine::Canvas canvas(zibs::appInfo());
    // The fixture is a parameter because one canvas serves several tables in this test.
    auto save = [&](TableFixture& f, const std::string& name) {
        EXPECT_TRUE(canvas.render(f.tree.root()));
        EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/" + name + ".png"));
    };
    for (int variant : {-1, 1, 2}) {
        TableFixture f;
        f.openAndStart(0, 14, variant);
        f.run(f.table().profile().TimeBeforeAction + 3);
        // The sign keeps the names apart: -1 gives "table-variant-1" and 1 gives "table-variant1".
        save(f, "table-variant" + std::to_string(variant));
    }
    TableFixture f;
    f.openAndStart(0, 4);
    f.run(f.table().profile().TimeBeforeAction + 1);
    f.setHand(0, {"105", "205", "305", "405"});
    f.tap("FaireSigne");
    f.run(0.3);
    save(f, "table-partner-bubble");
    EXPECT_TRUE(f.node("Bulle")->visible());
    f.tap("Double Zib's");
    TableFixture g;
    g.openAndStart(0, 4);
    g.run(g.table().profile().TimeBeforeAction + 1);
    g.tap("Contre Zib's");
    g.run(0.25);
    save(g, "table-announcement");
}

// Every opponent pair at the table, for people to check the figures' placement.
TEST(TableScreenshot, EveryPairSitsAtTheTable) {
    SDL_Init(SDL_INIT_VIDEO);
    engine::Canvas canvas(zibs::appInfo());
    for (int pair = 0; pair < 15; ++pair) {
        TableFixture f;
        f.open(0, pair);
        f.closeSignPopup();
        f.run(16);
        for (int seat : {1, 3}) {
            auto* figure = f.node(zibs::figureNodeName(pair, seat));
            // The null check comes first, so a wrong node name fails with its pair and seat
            // instead of crashing.
            ASSERT_TRUE(figure && figure->visible()) << pair << " " << seat;
        }
        EXPECT_TRUE(canvas.render(f.tree.root()));
        EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/table-pair" +
                                   std::to_string(pair) + ".png"));
    }
}
