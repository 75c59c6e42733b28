#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "Game.h"
#include "engine/Canvas.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "services/App.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "support/CheckedTap.h"
#include "support/TempDataDir.h"

// The game's real screens, headless, in virtual time. Screens that another part of the
// game brings (the pre-match screen, for one) can be stood in for by an empty screen.
struct MenuFixture {
    TempDataDir dir;
    zibs::Game game;
    engine::SceneTree& tree = game.tree();
    std::set<std::string> standIns;
    std::map<std::string, int> opened;

    MenuFixture() {
        tree.setSceneCheck([this](const std::string& p) {
            return standIns.count(p) || game.loader().hasScene(p);
        });
        tree.setSceneFactory([this](const std::string& p) -> std::unique_ptr<engine::Node> {
            ++opened[p];
            if (standIns.count(p)) return std::make_unique<engine::Control>("Control");
            return game.loader().load(p);
        });
    }

    zibs::ConfigManager& config() { return zibs::config(tree.root()); }
    zibs::GameDataManager& data() { return zibs::gameData(tree.root()); }
    engine::Node* node(const std::string& path) { return tree.root().find("/root/" + path); }
    template <class T>
    T* as(const std::string& path) {
        return dynamic_cast<T*>(node(path));
    }
    std::string text(const std::string& path) { return as<engine::Label>(path)->text; }
    bool shown(const std::string& path) {
        engine::Node* n = node(path);
        // A missing node reads as not shown, so false does not tell hidden from absent.
        return n && n->isVisibleInTree();
    }
    bool tap(const std::string& path) { return checkedTap(tree, "/root/" + path); }
    void open(const std::string& screen) {
        tree.setScene(screen);
        tree.advance(0.01);
    }
    void run(double seconds, double step = 0.05) {
        // Adding 0.5 rounds to the nearest step: 0.3 / 0.1 comes out just under 3 in doubles and
        // would otherwise be cut to 2.
        int n = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < n; ++i) tree.advance(step);
    }
    // Writes what a player sees to build/test-output for people to look at.
    void screenshot(const std::string& name) { screenshot(name, tree); }
    static void screenshot(const std::string& name, engine::SceneTree& of) {
        SDL_Init(SDL_INIT_VIDEO);
        engine::Canvas canvas(zibs::appInfo());
        EXPECT_TRUE(canvas.render(of.root())) << name << ": nothing drawn";
        EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/" + name + ".png")) << name;
    }
};
