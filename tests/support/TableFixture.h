#pragma once

#include <string>
#include <vector>

#include "Game.h"
#include "engine/SceneTree.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "support/CheckedTap.h"
#include "support/TempDataDir.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"

// A real table screen, headless, in virtual time with a fixed seed.
struct TableFixture {
    TempDataDir dir;
    zibs::Game game;
    engine::SceneTree& tree = game.tree();

    zibs::ConfigManager& config() { return zibs::config(tree.root()); }
    zibs::GameDataManager& data() { return zibs::gameData(tree.root()); }
    zibs::GameTable& table() { return *tree.root().findAs<zibs::GameTable>("/root/SceneRoot"); }
    zibs::Jeu& jeu() { return table().deck(); }
    engine::Node* node(const std::string& path) {
        return tree.root().find("/root/SceneRoot/" + path);
    }
    template <class T>
    T* as(const std::string& path) {
        return dynamic_cast<T*>(node(path));
    }

    // Opens the table as a round of the given mode against the given pair.
    void open(int tournoi = 0, int pair = 0, int variant = 0, unsigned seed = 7) {
        config().tournoi = tournoi;
        config().adversaire = pair;
        data().data["CurrentMode"] = variant;
        tree.random().lock(seed);
        tree.setScene("Scenes/GameTable");
        tree.advance(0.01);
    }
    // Closes the sign popup the way its Continue button does.
    void closeSignPopup() {
        if (auto* p = node("PopupSigne")) p->hide();
        tree.paused = false;
    }
    void run(double seconds, double step = 0.05) {
        int n = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < n; ++i) tree.advance(step);
    }
    // Opens, closes the sign popup, lets the deal finish and presses Start.
    void openAndStart(int tournoi = 0, int pair = 0, int variant = 0) {
        open(tournoi, pair, variant);
        closeSignPopup();
        run(16);
        tree.tap("/root/SceneRoot/Start Next");
    }
    bool tap(const std::string& path) { return checkedTap(tree, "/root/SceneRoot/" + path); }
    void setHand(int seat, std::vector<std::string> cards) {
        // Swaps the wanted cards into place so the deck keeps every card once.
        auto& c = jeu().cartes();
        for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
            int at = 4 * seat + k;
            for (int j = 0; j < 52; ++j)
                if (c[static_cast<std::size_t>(j)] == cards[static_cast<std::size_t>(k)]) {
                    std::swap(c[static_cast<std::size_t>(j)], c[static_cast<std::size_t>(at)]);
                    break;
                }
        }
    }
};
