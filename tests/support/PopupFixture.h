/*
 * Builds a small table scene from JSON, with the real popup scripts among quiet or fake
 * neighbours, on a bare SceneTree rather than a whole Game. The constructor installs the services
 * and registers the scripts, open() writes the mode into the settings and sets the scene, and the
 * factory then calls buildTable(). The other helpers look nodes up below /root/SceneRoot, so they
 * need open() first.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/SceneLoader.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "menus/TopMenu.h"
#include "menus/recaps/RecapScripts.h"
#include "players/SignesJoueur2.h"
#include "services/App.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "services/Text.h"
#include "support/CheckedTap.h"
#include "support/FakeLives.h"
#include "support/TempDataDir.h"
#include "table/calls/Zabs.h"
#include "table/popups/Popup.h"
#include "table/popups/PopupScripts.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"
#include "table/rules/Cards.h"

namespace zibs {

// A table root whose start-up does nothing: the popup needs only its neighbours.
struct QuietTable : GameTable {
    void ready() override {}
};
// The partner's controller, only for the popup to read whether its sign was caught.
struct QuietPartner : SignesJoueur2 {
    void ready() override {}
};

// The popup with what it reads around it on a table screen: the star flight, the top bar,
// the deck and the make-a-sign button. Screens it changes to are counted, not built.
class PopupFixture : public ::testing::Test {
  protected:
    PopupFixture() {
        // open() and data() reach the settings and the record through the tree's root, so the
        // services go in before anything else.
        installServices(tree);
        registerPopupScripts(loader);
        loader.registerScript<TopMenu>("TopMenu");
        registerRecapScripts(loader);
        // The names given here and on the next line must match the "script" values in
        // buildTable()'s JSON.
        loader.registerScript<QuietTable>("QuietTable");
        loader.registerScript<QuietPartner>("QuietPartner");
        tree.setSceneFactory([this](const std::string& path) -> std::unique_ptr<engine::Node> {
            // Counted before the path is looked at, so a screen that gets only the bare node below
            // is still recorded.
            ++opened[path];
            if (path == "Table") return buildTable();
            return std::make_unique<engine::Node>("Screen");
        });
    }

    std::unique_ptr<engine::Node> buildTable() const {
        // The root's name is part of the path that node() builds, and the names under it are what
        // the tests look up. PopUpButton has a length but no tracks, so playing it takes time and
        // changes nothing.
        auto root = loader.build(nlohmann::json::parse(R"({
          "name": "SceneRoot",
          "script": "QuietTable",
          "children": [
            {"name": "Animations", "children": [
              {"include": "Table/Etoile"},
              {"name": "SignesJoueur2", "type": "AnimationPlayer", "script": "QuietPartner"},
              {"name": "MovingButtons", "type": "AnimationPlayer", "pause": "process",
               "animations": {"PopUpButton": {"length": 1, "tracks": []}}}]},
            {"include": "Table/Popup"},
            {"include": "Table/PopupRecap"},
            {"include": "Table/PopupFinTournoi"},
            {"include": "Common/TopMenu"}]})"));
        // `lives` is read while the table is built, so a test sets it before open(); a later
        // change has no effect on the table already there. With None no such node is added.
        if (lives != Lives::None) root->add<FakeLives>(lives == Lives::Advert);
        auto& jeu = root->add<Jeu>();
        // Four entries in a row share the first number: i = 0 gives cardCode(1, 1), i = 5 gives
        // cardCode(2, 2) and i = 51 gives cardCode(13, 4).
        for (int i = 0; i < 52; ++i) jeu.cartes().push_back(cardCode(i / 4 + 1, i % 4 + 1));
        // Replaces the entry made from cardCode(1, 3), so the deck keeps its length but no longer
        // holds that card.
        jeu.cartes()[2] = "500";
        root->add<Zabs>();
        return root;
    }

    // Opens the table in a mode; the settings are read when the popup is created.
    void open(int tournoi, int pair = 0) {
        config(tree.root()).tournoi = tournoi;
        config(tree.root()).adversaire = pair;
        tree.setScene("Table");
        // Forgets what was counted up to here, so that `opened` afterwards tells only the screen
        // changes that follow.
        opened.clear();
    }

    GameDataManager& data() { return gameData(tree.root()); }
    Popup& popup() { return *node<Popup>("Popup"); }
    template <class T = engine::Node>
    T* node(const std::string& path) {
        return tree.root().findAs<T>("/root/SceneRoot/" + path);
    }
    std::string label(const std::string& path) {
        auto* l = node<engine::Label>(path);
        // The returned message makes a comparison fail with the path in it, instead of the test
        // crashing on a null label.
        return l ? l->text : "no label " + path;
    }
    bool shown(const std::string& path) {
        auto* n = node(path);
        // Unlike the other fixtures' shown(), a missing node fails the test, so a check that
        // something is hidden cannot pass on a mistyped path.
        EXPECT_NE(n, nullptr) << path;
        return n && n->visible();
    }
    int frame(const std::string& path) {
        auto* s = node<engine::Sprite>(path);
        EXPECT_NE(s, nullptr) << path;
        return s ? s->frame() : -1;
    }
    std::string text(const std::string& key) {
        // Looked up in the language set at the moment of the call, so the expected text follows a
        // change of language.
        return texts(tree.root()).text(key, config(tree.root()).language());
    }
    engine::AnimationPlayer& stars() { return *node<engine::AnimationPlayer>("Animations/Etoile"); }
    const engine::Animation& flight() { return stars().animations.at("ScoreStar"); }
    const engine::Track* track(const std::string& path, const std::string& prop) {
        // The first track matching both path and property wins, and null means there is none. The
        // pointer leads into the animation's own list, so fetch it again after the tracks may have
        // been rebuilt.
        for (const auto& t : flight().tracks)
            if (t.path == path && t.property == prop) return &t;
        return nullptr;
    }
    void run(double seconds) {
        // Hundredths of a second, rounded: 0.29 * 100 falls just below 29 in doubles, and the 0.5
        // keeps it at 29 steps.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) tree.advance(0.01);
    }
    bool tap(const std::string& path) { return checkedTap(tree, "/root/SceneRoot/" + path); }

    // The lives popup of the table, which owns the interstitial advert.
    enum class Lives { None, NoAdvert, Advert };
    Lives lives = Lives::None;
    FakeLives* livesPopup() { return node<FakeLives>("PopupVie"); }

    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // tree and outlasts the nodes the tree owns.
    TempDataDir dir;
    engine::SceneTree tree{zibs::appInfo()};
    engine::SceneLoader loader{zibs::appInfo().scenes.string()};
    std::map<std::string, int> opened;
};

}  // namespace zibs
