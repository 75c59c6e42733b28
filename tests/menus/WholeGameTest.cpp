#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Random.h"
#include "engine/Storage.h"
#include "services/RecordReader.h"
#include "support/MenuFixture.h"
#include "table/calls/Bulle.h"
#include "table/round/GameTable.h"

namespace zibs {
namespace {

constexpr const char* kModes = "SceneRoot/Control/Menu/CenterRow/Buttons/";

// The whole game from its first screen, as a player goes through it.
struct WholeGame : MenuFixture {
    std::string screen() { return tree.currentScenePath(); }
    // Reads every page of a message that a screen opens on, to its end.
    void readMessages(const std::string& root) {
        for (int page = 0; page < 20 && shown(root + "/Message"); ++page)
            tap(root + "/Message/Suivant");
        if (shown(root + "/Message")) tap(root + "/Message/Retour");
    }
    void closeSignPopup() {
        if (auto* p = node("SceneRoot/PopupSigne"); p && p->visible()) {
            p->hide();
            tree.paused = false;
        }
    }
    // The human calls a right "Zibs": the round is settled and the result popup opens.
    void winARound() {
        closeSignPopup();
        run(1);
        auto& bubble = *as<Bulle>("SceneRoot/Bulle");
        bubble.bulle(0, BubbleKind::Z, true, true);
        run(3);
    }
    bool paused() const { return tree.paused; }
};

// Whether the player has something to press: a shown, enabled button that takes taps now
// (a paused screen lets only what runs through the pause take them).
bool wayOn(const engine::Node& n) {
    if (!n.isVisibleInTree()) return false;
    if (auto* b = dynamic_cast<const engine::Button*>(&n); b && !b->disabled && n.canProcess())
        return true;
    for (const auto& c : n.children())
        if (wayOn(*c)) return true;
    return false;
}

TEST(WholeGame, IntroMainMenuPreMatchTableAndBackAgain) {
    WholeGame g;
    g.game.start();
    EXPECT_EQ(g.screen(), "Scenes/Intro");
    g.run(6);
    ASSERT_EQ(g.screen(), "Scenes/MainMenu");

    g.tap(std::string(kModes) + "Entrainement/NouvellePartie");
    g.tree.advance(0.01);
    ASSERT_EQ(g.screen(), "Scenes/PreMatch");
    g.readMessages("Control");
    EXPECT_FALSE(g.paused());
    g.tap("Control/Button/BackButton");
    g.tree.advance(0.01);
    ASSERT_EQ(g.screen(), "Scenes/GameTable");

    // Rounds are won until the match is: the result popup then leads back to the
    // pre-match screen instead of dealing again.
    int rounds = 0;
    while (g.screen() == "Scenes/GameTable" && rounds < 8) {
        g.winARound();
        ++rounds;
        ASSERT_TRUE(g.shown("SceneRoot/Popup"));
        g.tap("SceneRoot/Popup/Control/Continuer2");
        g.tree.advance(0.01);
    }
    EXPECT_EQ(rounds, 5);
    ASSERT_EQ(g.screen(), "Scenes/PreMatch");
    EXPECT_EQ(g.data().whole("TrainingScore1"), 0);  // the match is over: a fresh one next
    g.tap("Control/Button/MenuButton");
    g.tree.advance(0.01);
    EXPECT_EQ(g.screen(), "Scenes/MainMenu");
}

TEST(WholeGame, AMatchLeftByTheResultPopupsBackResumesWithItsScore) {
    WholeGame g;
    g.open("Scenes/MainMenu");
    g.tap(std::string(kModes) + "Entrainement/NouvellePartie");
    g.tree.advance(0.01);
    g.readMessages("Control");
    g.tap("Control/Button/BackButton");
    g.tree.advance(0.01);
    ASSERT_EQ(g.screen(), "Scenes/GameTable");
    g.winARound();
    g.tap("SceneRoot/Popup/Control/Retour");
    g.tree.advance(0.01);
    ASSERT_EQ(g.screen(), "Scenes/MainMenu");
    g.tap(std::string(kModes) + "Entrainement/NouvellePartie");
    g.tree.advance(0.01);
    ASSERT_EQ(g.screen(), "Scenes/PreMatch");
    // The first press may show the match in progress, the next one plays it.
    for (int press = 0; press < 3 && g.screen() == "Scenes/PreMatch"; ++press) {
        g.tap("Control/Button/BackButton");
        g.tree.advance(0.01);
    }
    ASSERT_EQ(g.screen(), "Scenes/GameTable");
    EXPECT_EQ(g.as<GameTable>("SceneRoot")->ReadScore(1), 1);
}

// Many thousands of random taps and drags over every screen there is: the game never
// loses its record, keeps its scores in range, always has one screen, and a paused
// screen always offers a way on.
TEST(WholeGame, RandomTapsAndDragsOverEveryScreenKeepTheGameWhole) {
    WholeGame g;
    g.game.start();
    // Another seed walks other paths: ZIBS_RANDOM_RUN_SEED=n.
    const char* seed = std::getenv("ZIBS_RANDOM_RUN_SEED");
    engine::Random dice(seed ? std::strtoull(seed, nullptr, 10) : 42);
    double pausedAlone = 0;  // seconds of virtual time paused with nothing to press
    std::set<std::string> visited{g.screen()};
    const char* screens[] = {"Scenes/MainMenu", "Scenes/PreMatch", "Scenes/GameTable",
                             "Scenes/Tutoriel"};
    for (int step = 0; step < 12000; ++step) {
        // Now and then the player is somewhere else: any screen, any mode.
        if (step % 1000 == 999) {
            g.config().tournoi = dice.whole(0, 3);
            g.tree.paused = false;
            g.open(screens[dice.whole(0, 4)]);
        }
        engine::Vec2 at{double(dice.whole(0, 1024)), double(dice.whole(0, 600))};
        if (g.screen() == "Scenes/GameTable") g.closeSignPopup();
        const double before = g.tree.time();
        if (dice.whole(0, 5) == 0) {
            engine::Vec2 to = at + engine::Vec2{double(dice.whole(-300, 300)), 0};
            g.tree.pointerPress(at);
            g.tree.advance(0.05);
            g.tree.pointerMove(to);
            g.tree.pointerRelease(to);
        } else {
            g.tree.tapAt(at);
        }
        g.tree.advance(0.05);
        ASSERT_NE(g.tree.currentScene(), nullptr) << "step " << step;
        visited.insert(g.screen());
        // A settling round pauses the table for its bubble's two seconds, and a spinning wheel
        // takes no tap until it stops: a screen may wait a while, never for good.
        const double spent = g.tree.time() - before;
        pausedAlone = g.paused() && !wayOn(*g.tree.currentScene()) ? pausedAlone + spent : 0;
        if (pausedAlone >= 10) {
            std::string shown;
            for (const auto& c : g.tree.currentScene()->children())
                if (c->visible()) shown += " " + c->name();
            FAIL() << "paused with no way on, step " << step << " on " << g.screen() << ":"
                   << shown;
        }
        for (const char* key :
             {"TrainingScore1", "TrainingScore2", "AventureScore1", "AventureScore2"}) {
            int score = g.data().whole(key);
            ASSERT_TRUE(score >= 0 && score <= 5) << key << " " << score << ", step " << step;
        }
        if (step % 500 == 0) {
            std::string text;
            ASSERT_TRUE(engine::readFile(g.data().file(), text));
            ASSERT_TRUE(readRecordText(text).has_value()) << "step " << step;
        }
    }
    EXPECT_GE(visited.size(), 4u);
}

}  // namespace
}  // namespace zibs
