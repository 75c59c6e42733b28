#pragma once

#include <string>

#include "Game.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "support/CheckedTap.h"
#include "support/TempDataDir.h"
#include "table/round/Jeu.h"
#include "tutorial/GameTable.h"
#include "tutorial/PopupTuto.h"

// The tutorial screen, headless, in virtual time with a fixed seed.
struct TutorialFixture {
    TempDataDir dir;
    zibs::Game game;
    engine::SceneTree& tree = game.tree();

    zibs::ConfigManager& config() { return zibs::config(tree.root()); }
    zibs::GameDataManager& data() { return zibs::gameData(tree.root()); }
    zibs::tuto::GameTable* tableOrNull() {
        return tree.root().findAs<zibs::tuto::GameTable>("/root/SceneRoot");
    }
    zibs::tuto::GameTable& table() { return *tableOrNull(); }
    zibs::tuto::PopupTuto& popup() { return *as<zibs::tuto::PopupTuto>("PopupTuto"); }
    zibs::Jeu& jeu() { return table().deck(); }
    int step() { return table().TutoStep; }
    engine::Node* node(const std::string& path) {
        return tree.root().find("/root/SceneRoot/" + path);
    }
    template <class T>
    T* as(const std::string& path) {
        return dynamic_cast<T*>(node(path));
    }
    std::string text(const std::string& path) { return as<engine::Label>(path)->text; }
    bool shown(const std::string& path) { return node(path) && node(path)->isVisibleInTree(); }

    void open(unsigned seed = 7) {
        tree.random().lock(seed);
        tree.setScene("Scenes/Tutoriel");
        tree.advance(0.01);
    }
    void run(double seconds, double step = 0.05) {
        int n = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < n; ++i) tree.advance(step);
    }
    bool tap(const std::string& path) {
        bool ok = checkedTap(tree, "/root/SceneRoot/" + path);
        tree.advance(0.01);
        return ok;
    }
    // Pages through the step popup to its exit.
    void readToEnd() {
        for (int guard = 0; guard < 20 && shown("PopupTuto") && shown("PopupTuto/Droite"); ++guard)
            tap("PopupTuto/Droite");
    }
    // Two taps: a hand place and a middle place.
    void swap(int hand, int middle) {
        tap("Sprite" + std::to_string(hand) + "/TouchButton");
        tap("Sprite" + std::to_string(middle) + "/TouchButton");
    }
    // Runs until Start/Next takes presses again, at most `limit` seconds.
    bool waitForNext(double limit = 20) {
        auto* b = as<engine::Button>("Start Next");
        for (double t = 0; t < limit; t += 0.05) {
            if (!b->disabled) return true;
            tree.advance(0.05);
        }
        return !b->disabled;
    }
    // The deal has flown in: Start takes presses.
    void dealt() { EXPECT_TRUE(waitForNext(20)) << "the deal never let Start take presses"; }
    // Starts at `step` the way the lesson reaches it: the popup of the step before is read
    // to its end (steps 4, 7 and 10 go through the exits that set the table up).
    void jumpTo(int step) {
        open();
        readToEnd();
        table().TutoStep = step - 1;
        popup().pop();
        if (step - 1 == 9) tap("PopupTuto/Normal");
        readToEnd();
        table().TutoStep = step;
        dealt();
    }
    std::string hint() { return shown("PopupTuto2") ? text("PopupTuto2/Label") : ""; }
    std::string textOf(const std::string& key) { return zibs::localText(tree.root(), key); }
    bool onMainMenu() { return tree.currentScenePath() == "Scenes/MainMenu"; }
};
