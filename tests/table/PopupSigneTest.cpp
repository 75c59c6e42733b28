/*
 * Checks the popup that shows the opponents' possible signs on one page and the side's own sign on
 * the other. The fixture builds a small scene around the popup; open sets the pair and level,
 * loads the scene and hands over a profile. TonSigne then opens the popup, on the opponents' page
 * outside the tutorial level that teaches the side's sign, while MonSigne or the right arrow leads
 * to the side's page. The side's sign lives in the settings and the opponents' drawn sign in the
 * game data, so tests look at both memory and the files on disk.
 */
#include "services/App.h"
#include "table/popups/PopupSigne.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/AnimationPlayer.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/SceneLoader.h"
#include "engine/SceneTree.h"
#include "engine/Storage.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "services/Text.h"
#include "support/TempDataDir.h"
#include "table/popups/PopupScripts.h"

namespace zibs {
namespace {

// Matches the scene's node names, where the first label has no number: 1 gives Label, 2 gives
// Label2.
std::string labelName(int n) {
    return n == 1 ? "Label" : "Label" + std::to_string(n);
}

// The sign popup on a small table screen, with the profile of the pair it shows.
class PopupSigneFixture : public ::testing::Test {
  protected:
    PopupSigneFixture() {
        // Services come first because open reaches the settings, game data and texts through the
        // tree's root. The scripts must be registered before the factory builds a scene, which
        // happens at the first setScene. The factory ignores the scene name it receives, so any
        // name gives this same small screen.
        installServices(tree);
        registerPopupScripts(loader);
        tree.setSceneFactory([this](const std::string&) {
            return loader.build(nlohmann::json::parse(R"({
              "name": "SceneRoot",
              "children": [
                {"name": "Animations", "children": [
                  {"name": "MovingButtons", "type": "AnimationPlayer", "pause": "process",
                   "animations": {"MovingButtonSigne": {"length": 1, "tracks": []}}}]},
                {"include": "Table/PopupSigne"}]})"));
        });
    }

    // Opens a table against `pair`; the popup takes the pair when it is created.
    void open(int pair, int level = 0) {
        config(tree.root()).adversaire = pair;
        gameData(tree.root()).data["AventureLevelNow"] = level;
        // The profile has its own generator, so building it takes nothing from tree.random(),
        // which some tests lock to predict the popup's draws.
        engine::Random draws(3);
        const Text& table = texts(tree.root());
        // The candidates' names are read from the same French texts the side's page uses, under
        // PopupSigneLabel1 and up.
        profile = makeProfile(pair, draws, [&](int n) {
            return table.text("PopupSigneLabel" + std::to_string(n), Language::French);
        });
        tree.setScene("Table");
        // The popup can only be found once setScene has built it, so the profile is handed over
        // last. A second open in the same test builds a new popup and refills the same profile
        // member.
        popup().useProfile(&profile);
    }

    PopupSigne& popup() { return *node<PopupSigne>("PopupSigne"); }
    template <class T = engine::Node>
    T* node(const std::string& path) {
        return tree.root().findAs<T>("/root/SceneRoot/" + path);
    }
    bool shown(const std::string& path) { return node(path)->visible(); }
    std::string label(const std::string& path) { return node<engine::Label>(path)->text; }
    std::string text(const std::string& key) {
        return texts(tree.root()).text(key, Language::French);
    }
    engine::AnimationPlayer& player(const std::string& name) {
        return *node<engine::AnimationPlayer>("PopupSigne/Animations/" + name);
    }
    // Gives one character per toggle, 1 where its selection mark shows. With sign 3 chosen the
    // result is 0010, and two marks at once would show as two ones.
    std::string markers() {
        std::string s;
        for (int n = 1; n <= 4; ++n)
            s += shown("PopupSigne/Column/Grid/Signe" + std::to_string(n) + "/Select") ? '1' : '0';
        return s;
    }
    // The sign as the settings file holds it.
    int savedSign() {
        // A second manager reads the file from disk, so a sign changed in memory but not saved is
        // noticed.
        ConfigManager reread(config(tree.root()).file());
        return reread.signe.whole();
    }
    int signeAdverse() { return gameData(tree.root()).whole("SigneAdverse"); }
    void run(double seconds) {
        // Time moves in steps of 0.05 seconds, as frames would, and adding 0.5 rounds to the
        // nearest step: run(0.4) gives 8.5, cut to 8 steps.
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) tree.advance(0.05);
    }
    // Paths here start inside the popup, while shown, label and node expect them to begin with
    // PopupSigne/.
    bool tap(const std::string& path) { return tree.tap("/root/SceneRoot/PopupSigne/" + path); }

    // Declared first, the data directory exists before the tree and the services are set up, and
    // is destroyed after them.
    TempDataDir dir;
    engine::SceneTree tree{zibs::appInfo()};
    engine::SceneLoader loader{zibs::appInfo().scenes.string()};
    OpponentProfile profile;
};

TEST_F(PopupSigneFixture, OpponentsPageLoopsThePairsFourCandidates) {
    open(9);
    popup().TonSigne();
    EXPECT_TRUE(tree.paused);
    EXPECT_TRUE(popup().visible());
    EXPECT_EQ(popup().stepA, 9);
    EXPECT_EQ(label("PopupSigne/Header2/Label"), text("PopupSigneHeader2"));
    EXPECT_EQ(label("PopupSigne/Column2/Explication"), text("PopupSigneExplication"));
    EXPECT_FALSE(shown("PopupSigne/Column"));
    EXPECT_TRUE(shown("PopupSigne/Column2"));
    EXPECT_FALSE(shown("PopupSigne/Fleche1"));
    EXPECT_TRUE(shown("PopupSigne/Fleche2"));
    // Outside the tutorial levels the opponents' page offers only the right arrow. Continue
    // appears on the side's page, so the player passes through it before the table goes on.
    EXPECT_FALSE(shown("PopupSigne/Continuer"));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(label("PopupSigne/Column2/Grid/" + labelName(n)), profile.SignalTab[n - 1]);
    for (int p = 0; p < 15; ++p)
        EXPECT_EQ(shown("PopupSigne/Column2/Grid/Perso" + std::to_string(p)), p == 9) << p;
    // Seven seconds pass before the players are checked, so the four signs must still be running
    // well after the popup opened.
    run(7);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(player("Signe" + std::to_string(n)).isPlaying()) << n;
        EXPECT_EQ(player("Signe" + std::to_string(n)).currentAnimation(), "Perso9");
    }
}

TEST_F(PopupSigneFixture, PairsWithoutVisibleSignsShowTheirSentence) {
    struct Case {
        int pair;
        const char* sentence;
    };
    for (Case c : {Case{4, "PopupMenuSigne2"}, Case{7, "PopupMenuSigne3"}}) {
        SCOPED_TRACE(c.pair);
        open(c.pair);
        popup().TonSigne();
        EXPECT_EQ(label("PopupSigne/Column2/Explication"), text(c.sentence));
        for (int n = 1; n <= 4; ++n) {
            EXPECT_FALSE(shown("PopupSigne/Column2/Grid/" + labelName(n)));
            EXPECT_FALSE(player("Signe" + std::to_string(n)).isPlaying());
        }
        // Both pairs expect portrait 4: for pair 7, Perso4 is shown and Perso7 stays hidden.
        for (int p = 0; p < 15; ++p)
            EXPECT_EQ(shown("PopupSigne/Column2/Grid/Perso" + std::to_string(p)), p == 4) << p;
    }
}

TEST_F(PopupSigneFixture, SidePageByPartner) {
    // Pair 0: a free choice among four, the current sign marked and previewed.
    config(tree.root()).signe = 3;
    open(0);
    popup().TonSigne();
    // This case goes through the arrow, while the next two call MonSigne directly; both ways must
    // set up the same page.
    ASSERT_TRUE(tap("Fleche2"));
    EXPECT_TRUE(shown("PopupSigne/Column"));
    EXPECT_FALSE(shown("PopupSigne/Column2"));
    EXPECT_TRUE(shown("PopupSigne/Continuer"));
    EXPECT_TRUE(shown("PopupSigne/Fleche1"));
    EXPECT_FALSE(shown("PopupSigne/Fleche2"));
    EXPECT_EQ(label("PopupSigne/Header2/Label"), text("PopupSigneHeader"));
    EXPECT_EQ(label("PopupSigne/Continuer/Continuer/Label"), text("PopupSigneButton"));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(label("PopupSigne/Column/Grid/" + labelName(n)),
                  text("PopupSigneLabel" + std::to_string(n)));
    EXPECT_EQ(markers(), "0010");
    EXPECT_EQ(player("Signes").currentAnimation(), "Signe3");
    // The four toggles belong to one group, so that pressing one can release another; the test on
    // choosing a sign checks the release.
    ASSERT_NE(popup().group, nullptr);
    EXPECT_EQ(popup().group->members().size(), 4u);

    // Pair 1: the partner knows only the hand sign, which becomes the side's sign.
    open(1);
    popup().MonSigne();
    EXPECT_EQ(markers(), "1000");
    for (int n = 2; n <= 4; ++n) {
        EXPECT_FALSE(shown("PopupSigne/Column/Grid/Signe" + std::to_string(n)));
        EXPECT_FALSE(shown("PopupSigne/Column/Grid/" + labelName(n)));
    }
    EXPECT_TRUE(shown("PopupSigne/Column/Grid/Signe1"));
    // The settings still held 3 from the first case. Opening the page replaces it with 1 without
    // any tap, both in memory and on disk.
    EXPECT_EQ(config(tree.root()).signe.whole(), 1);
    EXPECT_EQ(savedSign(), 1);
    EXPECT_EQ(player("Signes").currentAnimation(), "Signe1");
    // The one toggle stands in the middle of the page, its name under it.
    auto* only = node<engine::Control>("PopupSigne/Column/Grid/Signe1");
    EXPECT_NEAR(only->position.x + only->size.x / 2, 512, 1);
    EXPECT_NEAR(node("PopupSigne/Column/Grid/Label")->position.x, only->position.x, 1e-9);

    // Pair 2: the partner makes no sign at all; the chosen sign is left alone.
    config(tree.root()).signe = 2;
    // Saved explicitly because savedSign reads the file, which still holds 1 from the previous
    // case. Without this the final check for 2 could not show that the popup left the sign alone.
    config(tree.root()).saveConfig();
    open(2);
    popup().MonSigne();
    // The second label is reused to carry the sentence, which is why the loop over hidden labels
    // below skips 2.
    auto* sentence = node<engine::Label>("PopupSigne/Column/Grid/Label2");
    EXPECT_TRUE(sentence->visible());
    EXPECT_EQ(sentence->text, text("PopupMenuSigne"));
    EXPECT_EQ(sentence->style.color, engine::Color::fromHex("a70707"));
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(shown("PopupSigne/Column/Grid/Signe" + std::to_string(n)));
    for (int n : {1, 3, 4}) EXPECT_FALSE(shown("PopupSigne/Column/Grid/" + labelName(n)));
    EXPECT_EQ(savedSign(), 2);
}

TEST_F(PopupSigneFixture, ChoosingASignMarksPreviewsAndSavesIt) {
    config(tree.root()).signe = 1;
    open(0);
    popup().TonSigne();
    popup().MonSigne();
    // Half a second moves the first preview away from its start, so the position of 0 after the
    // tap proves that the new preview begins afresh.
    run(0.5);
    ASSERT_TRUE(tap("Column/Grid/Signe4"));
    EXPECT_EQ(markers(), "0001");
    EXPECT_EQ(player("Signes").currentAnimation(), "Signe4");
    EXPECT_NEAR(player("Signes").position(), 0, 1e-9);
    EXPECT_EQ(savedSign(), 4);
    // The preview loops on the marked sign.
    run(2);
    EXPECT_TRUE(player("Signes").isPlaying());
    EXPECT_EQ(player("Signes").currentAnimation(), "Signe4");
    ASSERT_TRUE(tap("Column/Grid/Signe2"));
    EXPECT_EQ(markers(), "0100");
    EXPECT_FALSE(node<engine::Button>("PopupSigne/Column/Grid/Signe4")->pressedState);
    EXPECT_EQ(savedSign(), 2);
}

TEST_F(PopupSigneFixture, EveryOpeningOfTheSidePageDrawsTheOpponentsSign) {
    open(0);
    // Both generators are locked to the same value after open, so anything drawn while the scene
    // is built cannot shift the sequence. The popup's draws can then be predicted by making the
    // same calls on the copy.
    tree.random().lock(21);
    engine::Random expected;
    expected.lock(21);
    popup().TonSigne();
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(tap("Fleche2"));
        // One draw is matched per visit to the side's page. An extra draw by the popup, for
        // instance on the way back to the opponents' page, would put the two sequences out of step
        // at the next pass.
        int drawn = expected.whole(1, 5);
        EXPECT_EQ(signeAdverse(), drawn) << k;
        std::string saved;
        ASSERT_TRUE(engine::readFile(gameData(tree.root()).file(), saved));
        EXPECT_EQ(nlohmann::json::parse(saved)["SigneAdverse"], drawn) << "saved at once";
        ASSERT_TRUE(tap("Fleche1"));
        EXPECT_TRUE(shown("PopupSigne/Column2"));
    }
}

TEST_F(PopupSigneFixture, AdventureTutorialLevelsShowOnePage) {
    // Level -2 teaches the side's sign: the popup opens on that page and draws.
    open(0, -2);
    tree.random().lock(5);
    engine::Random expected;
    expected.lock(5);
    popup().TonSigne();
    EXPECT_TRUE(shown("PopupSigne/Column"));
    EXPECT_FALSE(shown("PopupSigne/Column2"));
    EXPECT_FALSE(shown("PopupSigne/Fleche1"));
    EXPECT_FALSE(shown("PopupSigne/Fleche2"));
    // TonSigne itself leads to the side's page at this level, so the draw happens without an arrow
    // being pressed.
    EXPECT_EQ(signeAdverse(), expected.whole(1, 5));

    // Level -1 teaches the opponents' signs: no draw, the stored sign stays in force.
    gameData(tree.root()).data["SigneAdverse"] = 3;
    open(0, -1);
    popup().TonSigne();
    EXPECT_TRUE(shown("PopupSigne/Column2"));
    EXPECT_FALSE(shown("PopupSigne/Column"));
    // With no arrow to reach the other page, Continue has to be on this one, although at level 0
    // the opponents' page hides it.
    EXPECT_TRUE(shown("PopupSigne/Continuer"));
    EXPECT_FALSE(shown("PopupSigne/Fleche1"));
    EXPECT_FALSE(shown("PopupSigne/Fleche2"));
    EXPECT_EQ(signeAdverse(), 3);
}

TEST_F(PopupSigneFixture, ContinueClosesThePopupAndTheTableGoesOn) {
    open(0);
    popup().TonSigne();
    // Continue shows only on the side's page at this level, so that page is opened before the tap.
    popup().MonSigne();
    ASSERT_TRUE(tap("Continuer/Continuer"));
    EXPECT_FALSE(tree.paused);
    EXPECT_FALSE(popup().visible());
}

TEST_F(PopupSigneFixture, DamagedSideSignIsReportedAndReadAsTheHand) {
    config(tree.root()).signe = 9;
    open(0);
    // Capture starts after open, so the message must come from MonSigne. Only a part of its
    // wording is checked, leaving the rest free to change.
    testing::internal::CaptureStdout();
    popup().MonSigne();
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("out of range"), std::string::npos);
    EXPECT_EQ(markers(), "1000");
    // The bad value 9 is not just read as 1 for display: the repaired sign is written to the file
    // too.
    EXPECT_EQ(savedSign(), 1);
}

TEST_F(PopupSigneFixture, BothPagesLookReadable) {
    SDL_Init(SDL_INIT_VIDEO);
    config(tree.root()).signe = 2;
    open(3);
    popup().TonSigne();
    run(0.4);
    // One canvas serves both pages, so the pixels read at the end belong to the side's page, the
    // last one rendered.
    engine::Canvas canvas(zibs::appInfo());
    EXPECT_TRUE(canvas.render(tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/popup-signe-opponents.png"));
    popup().MonSigne();
    run(0.4);
    EXPECT_TRUE(canvas.render(tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/popup-signe-side.png"));
    // The sign names are dark letters on their light tiles.
    bool letters = false;
    // Scans x 190 to 319 and y 324 to 357, and stops at the first pixel whose red is below 120. A
    // single dark pixel is enough: the test proves that something dark is drawn there, not that
    // the word is right.
    for (int x = 190; x < 320 && !letters; ++x)
        for (int y = 324; y < 358 && !letters; ++y) letters = canvas.pixel(x, y).r < 120;
    EXPECT_TRUE(letters);
}

}  // namespace
}  // namespace zibs
