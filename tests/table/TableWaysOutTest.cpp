/*
 * Plays a round to its end and checks which screen or popup each button leads to, for a single
 * match and for the challenge. Each test seeds the saved scores first, since opening the table
 * reads them, then uses round() and one of the two call helpers to settle exactly one round.
 * Requests for other screens end in a list instead of loading them, and lastAsked() reads that
 * list.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "services/App.h"
#include "services/Text.h"
#include "support/TableFixture.h"
#include "table/popups/Popup.h"
#include "table/popups/PopupFinTournoi.h"
#include "table/rules/OpponentProfile.h"

using namespace zibs;

namespace {

// The real table screen; the screens it asks for beyond the table are only recorded, so
// that the test stands without the menus.
struct WaysOut : TableFixture {
    // Paths handed to the scene factory, oldest first.
    std::vector<std::string> asked;

    WaysOut() {
        // The lambda keeps a pointer to this fixture, so a WaysOut must stay where it was built.
        // Any path but the table's gets an empty node, which is enough for the tree to switch to.
        tree.setSceneFactory([this](const std::string& path) -> std::unique_ptr<engine::Node> {
            asked.push_back(path);
            if (path == "Scenes/GameTable") return game.loader().load(path);
            return std::make_unique<engine::Node>("Elsewhere");
        });
    }
    // Opens a round with the computers frozen, ready for the human's call.
    void round(int tournoi, int pair) {
        open(tournoi, pair);
        closeSignPopup();
        // The three computer seats are frozen before the round starts, so none of them can call
        // first and settle it.
        table().freeze(1);
        table().freeze(2);
        table().freeze(3);
        run(16);
        tap("Start Next");
        run(table().profile().TimeBeforeAction + 0.1);
        // Opening the table may itself go through the factory; clearing here makes the list hold
        // only what the buttons ask for.
        asked.clear();
    }
    // A right call: the partner holds four of a kind.
    void callRight() {
        // The hand is replaced just before the tap, so no exchange can break it up. The four cards
        // agree in their last two digits, 07.
        setHand(2, {"107", "207", "307", "407"});
        tap("Zib's");
        run(2.1);
    }
    // A wrong call: the partner holds nothing.
    void callWrong() {
        // The last two digits all differ here: 01, 02, 03 and 08.
        setHand(2, {"101", "202", "303", "408"});
        tap("Zib's");
        run(2.1);
    }
    std::string text(const std::string& key) {
        return texts(tree.root()).text(key, Language::French);
    }
    std::string label(const std::string& path) { return as<engine::Label>(path)->text; }
    PopupFinTournoi& end() { return *as<PopupFinTournoi>("PopupFinTournoi"); }
    std::string lastAsked() {
        // One short step lets a scene change requested by a tap reach the factory. An empty result
        // means that no screen was asked for.
        tree.advance(0.01);
        return asked.empty() ? "" : asked.back();
    }
};

TEST(TableWaysOut, AFinishedMatchGoesOnToThePreMatchScreenOrBackToTheMainMenu) {
    struct Case {
        int score1;
        const char* button;
        const char* screen;
    };
    for (const Case& c :
         {Case{4, "Continuer2", "Scenes/PreMatch"}, Case{4, "Retour", "Scenes/MainMenu"},
          Case{1, "Retour", "Scenes/MainMenu"}}) {
        // The trace names the score after the round: a seeded 4 reads as 5, a finished match, and
        // a seeded 1 as 2, a match still open.
        SCOPED_TRACE(std::string(c.button) + " after " + std::to_string(c.score1 + 1));
        WaysOut f;
        f.data().data["TrainingScore1"] = c.score1;
        f.round(0, 3);
        f.callRight();
        ASSERT_TRUE(f.as<Popup>("Popup")->visible());
        ASSERT_TRUE(f.tap(std::string("Popup/Control/") + c.button));
        // A second tap on the same button must not ask for the screen again, which the list's size
        // of 1 confirms.
        f.tap(std::string("Popup/Control/") + c.button);
        EXPECT_EQ(f.lastAsked(), c.screen);
        EXPECT_EQ(f.asked.size(), 1u);
        // A match left before its end keeps its score for the pre-match screen.
        EXPECT_EQ(f.data().whole("TrainingScore1"), c.score1 == 4 ? 0 : 2);
    }
}

TEST(TableWaysOut, ALostStepEndsTheChallengeOnTheEndPopup) {
    WaysOut f;
    f.data().data["TournoiStep"] = 4;
    f.data().data["TournoiCurrentScore"] = 21;
    // List indexes are one below the step: entries 0 to 2 are the three steps already won, and
    // entry 3 is step 4, now being played.
    for (int i = 0; i < 3; ++i) f.data().setListWhole("ChallengeScore1", i, 5);
    // The other side stands at 4, so the point it gets for the wrong call makes 5 and loses the
    // step.
    f.data().setListWhole("ChallengeScore2", 3, 4);
    f.data().setListWhole("ChallengeBestScore", 0, 12);
    f.data().setListWhole("ChallengeBestTour", 0, 3);
    f.round(1, 2);
    f.callWrong();
    auto& result = *f.as<Popup>("Popup");
    ASSERT_TRUE(result.fdt);
    EXPECT_FALSE(f.node("Popup/Control/Retour")->visible());
    ASSERT_TRUE(f.tap("Popup/Control/Continuer2"));
    // The end popup opens within the table, so no screen has been requested yet.
    EXPECT_EQ(f.lastAsked(), "");
    EXPECT_FALSE(result.visible());
    ASSERT_TRUE(f.end().visible());
    EXPECT_EQ(f.end().step, 4);
    EXPECT_FALSE(f.end().victoire);
    EXPECT_EQ(f.as<engine::Sprite>("PopupFinTournoi/Recompenses")->frame(), 2);
    EXPECT_EQ(f.label("PopupFinTournoi/Column/Grid/Tour"), f.text("PopupFinTour4"));
    // The best round stays at the stored 3, although this challenge ended in step 4.
    EXPECT_EQ(f.label("PopupFinTournoi/Column/Grid/Tour2"),
              f.text("PopupFinMeileurTour") + " " + f.text("PopupFinTour3"));
    // The lost step adds nothing: the total stays 21, which still beats the stored 12 and replaces
    // it.
    EXPECT_EQ(f.label("PopupFinTournoi/Column/Grid/TonRecord2/Label"), "21");
    EXPECT_EQ(f.data().loadData()["ChallengeBestScore"][0], 21);
    EXPECT_TRUE(f.node("PopupFinTournoi/Personnages/Perso2")->visible());

    ASSERT_TRUE(f.tap("PopupFinTournoi/Continuer"));
    EXPECT_EQ(f.lastAsked(), "Scenes/MainMenu");
}

TEST(TableWaysOut, AWonFinalEndsTheChallengeInVictory) {
    WaysOut f;
    f.data().data["TournoiStep"] = 6;
    f.data().data["TournoiCurrentScore"] = 60;
    for (int i = 0; i < 5; ++i) {
        f.data().setListWhole("ChallengeScore1", i, 5);
        f.data().setListWhole("ChallengeScore2", i, 1);
    }
    // Entry 5 is the sixth step, one point short of the 5 that win it.
    f.data().setListWhole("ChallengeScore1", 5, 4);
    f.data().setListWhole("ChallengeBestScore", 0, 70);
    f.round(1, 12);
    f.callRight();
    auto& result = *f.as<Popup>("Popup");
    ASSERT_TRUE(result.fdt);
    EXPECT_EQ(f.label("Popup/Header/Label"), f.text("GamePopupHeader6"));

    // The ladder first: the final just won shows its points, 5 x 6.
    ASSERT_TRUE(f.tap("Popup/RecapButton"));
    EXPECT_EQ(f.label("PopupRecap/Score6/Star/Label"), "30");
    // The first step was won 5 to 1, which gives a margin of 4 times step 1.
    EXPECT_EQ(f.label("PopupRecap/Score1/Star/Label"), "4");
    ASSERT_TRUE(f.tap("PopupRecap/Retour"));

    ASSERT_TRUE(f.tap("Popup/Control/Continuer2"));
    ASSERT_TRUE(f.end().visible());
    EXPECT_EQ(f.end().step, 6);
    EXPECT_TRUE(f.end().victoire);
    EXPECT_EQ(f.label("PopupFinTournoi/Header/Label"), f.text("PopupFinVictoire"));
    EXPECT_EQ(f.as<engine::Sprite>("PopupFinTournoi/Recompenses")->frame(), 5);
    // The seeded 60 plus the final's 30 makes 90, which also beats the stored best of 70.
    EXPECT_EQ(f.label("PopupFinTournoi/Column/Grid/TonScore2/Label"), "90");
    EXPECT_EQ(f.data().loadData()["ChallengeBestScore"][0], 90);
    f.run(7);
    SDL_Init(SDL_INIT_VIDEO);
    engine::Canvas canvas(zibs::appInfo());
    EXPECT_TRUE(canvas.render(f.tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/table-challenge-won.png"));
    ASSERT_TRUE(f.tap("PopupFinTournoi/Continuer"));
    EXPECT_EQ(f.lastAsked(), "Scenes/MainMenu");
}

}  // namespace
