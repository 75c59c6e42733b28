/*
 * Drives real menu and table screens through fixtures and writes a named picture at each stop,
 * with a few text and visibility checks in between. Each test builds its own fixture, sets
 * language or level in the stored data before opening a screen, then lets time run so that the
 * picture shows the screen after it has moved on.
 */
#include <gtest/gtest.h>

#include "menus/messages/Message.h"

#include <nlohmann/json.hpp>
#include "support/MenuFixture.h"
#include "support/TableFixture.h"

// Pictures of the intro, the main menu, its popups and the information messages, for
// people to look at, with a check of what a player sees on each.
namespace zibs {
namespace {

TEST(MenuScreenshot, IntroAndMainMenu) {
    MenuFixture f;
    f.open("Scenes/Intro");
    f.run(1.2);
    f.screenshot("intro-studio");
    f.run(2);
    f.screenshot("intro-title");
    f.run(2);
    ASSERT_EQ(f.tree.currentScenePath(), "Scenes/MainMenu");
    f.run(0.5);
    f.screenshot("main-menu");
    for (auto [button, name] :
         {std::pair{"Infos", "main-menu-info"}, {"RegleDuJeu", "main-menu-rules"}}) {
        f.tap(std::string("SceneRoot/Control/Menu/") + button);
        f.run(0.2);
        f.screenshot(name);
        // The character at index 10 is the first one after "main-menu-", so "main-menu-info" gives
        // 'i' and closes PopupInfo, while "main-menu-rules" gives 'r' and closes PopupInfo2.
        f.tap(std::string("SceneRoot/") + (name[10] == 'i' ? "PopupInfo" : "PopupInfo2") +
              "/Retour");
    }
    f.tap("SceneRoot/TopMenu/Vie");
    f.run(0.2);
    f.screenshot("main-menu-lives");
    EXPECT_TRUE(f.shown("SceneRoot/PopupVie"));
}

TEST(MenuScreenshot, MainMenuInEnglish) {
    MenuFixture f;
    f.config().langue = "English";
    f.open("Scenes/MainMenu");
    f.run(0.5);
    f.screenshot("main-menu-english");
    EXPECT_EQ(f.text("SceneRoot/Control/Menu/CenterRow/Buttons/Tournoi/Tournoi/Label"),
              "The ZIBPS\nChallenge");
    f.tap("SceneRoot/Control/Menu/RegleDuJeu");
    f.run(0.2);
    f.screenshot("main-menu-rules-english");
    EXPECT_TRUE(f.shown("SceneRoot/PopupInfo2/ReglesEnglish"));
}

TEST(MenuScreenshot, MessagesAtTheTutorialLevels) {
    struct Shot {
        int level;
        std::vector<int> pages;
    };
    for (const Shot& s : {Shot{-3, {0, 2, 3}}, Shot{-2, {1, 3}}, Shot{-1, {2}}}) {
        TableFixture t;
        t.data().data["AventureLevelNow"] = s.level;
        t.open(2, 0, -1);
        auto* m = t.as<Message>("Message");
        int page = 0;
        // Pages are listed in rising order because the loop only steps forward: for {0, 2, 3} it
        // taps zero times, then twice, then once.
        for (int want : s.pages) {
            while (page < want) {
                t.tap("Message/Suivant");
                ++page;
            }
            t.run(0.3);
            MenuFixture::screenshot(
                "message" + std::to_string(m->MessageNumber) + "-page" + std::to_string(page),
                t.tree);
        }
    }
}

// A mode's introduction, as the pre-match screen shows it: no picture, all text.
TEST(MenuScreenshot, AModesIntroduction) {
    MenuFixture f;
    f.config().langue = "English";
    auto screen = nlohmann::json::parse(
        R"({"name": "Control", "type": "Control", "props": {"size": [1024, 600],
            "color": [40, 90, 60, 255]}, "children": [{"include": "Common/Message"}]})");
    // The factory ignores the path it is given, so "Screen" is just a label for the JSON above. It
    // has to be set before open.
    f.tree.setSceneFactory([&](const std::string&) { return f.game.loader().build(screen); });
    f.open("Screen");
    f.as<Message>("Control/Message")->pop(1);
    // One tap reaches page 1, the last page of message 1, which is why the button then reads
    // CLOSE.
    f.tap("Control/Message/Suivant");
    f.run(0.3);
    f.screenshot("message1-page1");
    EXPECT_EQ(f.text("Control/Message/Suivant/Label"), "CLOSE");
}

}  // namespace
}  // namespace zibs
