/*
 * Drives the real pre-match screen inside a whole Game, using the game's own scene loading. The
 * constructor seeds the record, a test adjusts it with set(), and open() stores the mode before
 * changing the scene. Taps, drags and run() then move the screen on in virtual time, and the
 * readers look nodes up under /root/Control.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "Game.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "menus/prematch/PreMatch.h"
#include "services/App.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "support/CheckedTap.h"
#include "support/TempDataDir.h"

// The pre-match screen of a mode, headless, in virtual time; opened directly, as the main
// menu opens it with the mode chosen.
struct PreMatchFixture {
    TempDataDir dir;
    zibs::Game game;
    engine::SceneTree& tree = game.tree();

    // A returning player: the modes' first-visit messages and every world's have been read.
    PreMatchFixture() {
        set("MessageTab", nlohmann::ordered_json::array({0, 0, 0, 0, 9, 2, 2, 2}));
    }

    zibs::ConfigManager& config() { return zibs::config(tree.root()); }
    zibs::GameDataManager& data() { return zibs::gameData(tree.root()); }
    zibs::Progress progress() { return zibs::Progress(data()); }
    // Writes straight into the record's json: an existing value is replaced and an unknown key is
    // added without complaint. Anything the screen reads while it is being created has to be set
    // before open().
    void set(const std::string& key, nlohmann::ordered_json v) { data().data[key] = v; }
    int whole(const std::string& key) { return data().whole(key); }

    zibs::PreMatch& screen() { return *tree.root().findAs<zibs::PreMatch>("/root/Control"); }
    engine::Node* node(const std::string& path) {
        return tree.root().find("/root/Control/" + path);
    }
    bool shown(const std::string& path) {
        engine::Node* n = node(path);
        return n && n->isVisibleInTree();
    }
    std::string text(const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(node(path));
        return l ? l->text : "(no label " + path + ")";
    }
    int frame(const std::string& path) {
        auto* s = dynamic_cast<engine::Sprite*>(node(path));
        // No expectation is raised for a missing sprite; the -1 is left to fail the caller's own
        // comparison.
        return s ? s->frame() : -1;
    }

    void open(int tournoi) {
        config().tournoi = tournoi;
        tree.setScene("Scenes/PreMatch");
        tree.advance(0.01);
    }
    bool tap(const std::string& path) { return checkedTap(tree, "/root/Control/" + path); }
    void run(double seconds, double step = 0.05) {
        // Rounded to whole steps, so less than half a step does nothing: run(0.02) gives 0.4 +
        // 0.5, cut to 0.
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5); ++i) tree.advance(step);
    }
    // A mouse drag: press, a few moves, release, over `seconds`.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2) {
        tree.pointerPress(from);
        for (int k = 1; k <= 4; ++k) {
            tree.advance(seconds / 4);
            // Each move comes after a quarter of the time. From x = 0 to x = 100 the pointer
            // passes 25, 50, 75 and 100, so it is already at the end point when released.
            tree.pointerMove(from + (to - from) * (k / 4.0));
        }
        tree.pointerRelease(to);
        // One more short step lets the tree act on the release before the test looks.
        tree.advance(0.01);
    }
    void screenshot(const std::string& name) {
        SDL_Init(SDL_INIT_VIDEO);
        // Moves the clock on by two steps of 0.05 before drawing, so taking a picture here also
        // advances whatever is running on the screen.
        run(0.1);
        engine::Canvas canvas(zibs::appInfo());
        EXPECT_TRUE(canvas.render(tree.root())) << name << ": nothing drawn";
        EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/" + name + ".png")) << name;
    }
};
