/*
 * Tests the top bar on small screens put together from JSON, so that each test chooses the root's
 * name and whether a lives popup is present. open builds such a screen and returns its TopMenu;
 * the tests then set counters, tap the lives button or let virtual time pass, and look at the
 * nodes, the pause flag and the console output. The root's name matters because the bar behaves
 * differently by screen.
 */
#include "menus/TopMenu.h"
#include "services/App.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/AnimationPlayer.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/SceneLoader.h"
#include "engine/SceneTree.h"
#include "services/Services.h"
#include "support/TempDataDir.h"
#include "table/popups/Etoile.h"
#include "table/popups/PopupScripts.h"

namespace zibs {
namespace {

// The top bar on a screen whose root has the given name, with or without a lives popup.
class TopMenuFixture : public ::testing::Test {
  protected:
    // Services and scripts are registered before any test calls open, because building a screen
    // looks up its behaviours by name.
    TopMenuFixture() {
        installServices(tree);
        registerPopupScripts(loader);
        loader.registerScript<TopMenu>("TopMenu");
    }

    // The returned reference belongs to the current scene, so use it only until the next open or
    // setScene replaces that scene.
    TopMenu& open(const std::string& rootName, bool withLives = false) {
        auto screen = nlohmann::json::parse(R"({"children": [{"include": "Common/TopMenu"}]})");
        screen["name"] = rootName;
        if (withLives)
            screen["children"].push_back(nlohmann::json::parse(
                R"({"name": "PopupVie", "type": "Control", "props": {"visible": false}})"));
        // The factory ignores the path it is asked for, so "Screen" is an arbitrary name. It
        // captures the JSON by value because it is kept after this function returns.
        tree.setSceneFactory([this, screen](const std::string&) { return loader.build(screen); });
        tree.setScene("Screen");
        return *tree.currentScene()->findAs<TopMenu>("TopMenu");
    }
    std::string label(TopMenu& top, const std::string& path) {
        return top.findAs<engine::Label>(path)->text;
    }
    // Advances in steps of 0.05 seconds, so 5 seconds are 100 steps. Adding 0.5 rounds to the
    // nearest step, as a product just under a whole number would otherwise lose one.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) tree.advance(0.05);
    }

    TempDataDir dir;
    engine::SceneTree tree{zibs::appInfo()};
    engine::SceneLoader loader{zibs::appInfo().scenes.string()};
};

TEST(TopMenuCounter, ReadsNumbersAndNoScore) {
    EXPECT_EQ(TopMenu::counterValue("-"), 0);
    EXPECT_EQ(TopMenu::counterValue(""), 0);
    EXPECT_EQ(TopMenu::counterValue("12"), 12);
    EXPECT_EQ(TopMenu::counterValue("-3"), -3);
    testing::internal::CaptureStdout();
    // The whole text has to be a number: "12a" gives 0 rather than 12, and the text is named on
    // the console. "-" is the normal sign for no score.
    EXPECT_EQ(TopMenu::counterValue("12a"), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("12a"), std::string::npos);
}

TEST_F(TopMenuFixture, CountersShowWhatTheScreensPutThere) {
    TopMenu& top = open("SceneRoot");
    EXPECT_EQ(label(top, "Vie/Label"), "∞");
    top.SetValueEtoile("-");
    top.SetValueEtoile2(37);
    EXPECT_EQ(label(top, "Etoile/Label"), "-");
    // A dash stays on the label as it is but reads back as 0, so a caller cannot tell it from a
    // real zero by the value.
    EXPECT_EQ(top.GetValueEtoile(), 0);
    EXPECT_EQ(label(top, "Etoile2/Label"), "37");
    EXPECT_EQ(top.GetValueEtoile2(), 37);
    top.SetValueEtoile(12);
    top.SetValueEtoile2("-");
    EXPECT_EQ(top.GetValueEtoile(), 12);
    EXPECT_EQ(top.GetValueEtoile2(), 0);
    top.HideEtoile();
    top.HideEtoile2();
    EXPECT_FALSE(top.find("Etoile")->visible());
    EXPECT_FALSE(top.find("Etoile2")->visible());
    top.ShowEtoile2();
    EXPECT_FALSE(top.find("Etoile")->visible());
    EXPECT_TRUE(top.find("Etoile2")->visible());
}

TEST_F(TopMenuFixture, StarsLandOnTheCounterIcons) {
    TopMenu& top = open("SceneRoot");
    // The stars fly to a fixed point, not to the node, so moving the icon in the screen's data
    // means changing kTo as well.
    EXPECT_EQ(top.find("Etoile/Icone")->globalTransform().origin, Etoile::kTo);
    // At the table the challenge counter is moved 140 to the left, onto the same spot.
    top.find("Etoile2")->position.x -= 140;
    EXPECT_EQ(top.find("Etoile2/Icone")->globalTransform().origin, Etoile::kTo);
}

TEST_F(TopMenuFixture, HeartBeatsOnlyOnThePreMatchScreen) {
    for (const char* root : {"Control", "SceneRoot", "Intro"}) {
        SCOPED_TRACE(root);
        TopMenu& top = open(root);
        auto* heart = top.findAs<engine::AnimationPlayer>("Animations/Coeur");
        // Time passes before the check so that it sees the state the bar settles in, not the one
        // at opening.
        run(5);
        EXPECT_EQ(heart->isPlaying(), std::string(root) == "Control");
    }
}

TEST_F(TopMenuFixture, LivesButtonPausesAndOpensTheLivesPopup) {
    TopMenu& top = open("SceneRoot", true);
    ASSERT_TRUE(tree.tap("/root/SceneRoot/TopMenu/Vie"));
    EXPECT_TRUE(tree.paused);
    EXPECT_TRUE(top.find("../PopupVie")->visible());

    // Without a lives popup there is nothing to wait for: the screen goes on.
    open("SceneRoot");
    ASSERT_TRUE(tree.tap("/root/SceneRoot/TopMenu/Vie"));
    EXPECT_FALSE(tree.paused);
}

TEST_F(TopMenuFixture, ALivesPopupThatCouldNotBeBuiltIsAnErrorNotAPause) {
    // A screen whose lives popup file is missing holds a bare node in its place.
    auto screen = nlohmann::json::parse(R"({"name": "Control", "children": [
        {"include": "Common/TopMenu"}, {"include": "Common/NoLivesPopupHere", "name": "PopupVie"}]})");
    tree.setSceneFactory([this, screen](const std::string&) { return loader.build(screen); });
    // The capture starts before the screen is built, so it also holds whatever the loader prints
    // about the include. The check therefore looks for the bar's own message.
    testing::internal::CaptureStdout();
    tree.setScene("Screen");
    ASSERT_TRUE(tree.tap("/root/Control/TopMenu/Vie"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("PopupVie is missing"),
              std::string::npos);
    EXPECT_FALSE(tree.paused);
}

TEST_F(TopMenuFixture, LooksReadable) {
    // Only drawing and saving are checked here; whether the bar is readable has to be judged from
    // the picture.
    SDL_Init(SDL_INIT_VIDEO);
    TopMenu& top = open("Control");
    top.SetValueEtoile(27);
    top.SetValueEtoile2(145);
    run(0.1);
    engine::Canvas canvas(zibs::appInfo());
    EXPECT_TRUE(canvas.render(tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/top-menu.png"));
}

}  // namespace
}  // namespace zibs
