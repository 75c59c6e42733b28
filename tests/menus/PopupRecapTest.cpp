/*
 * Builds a cut-down pre-match screen from inline JSON and checks what the recap popup draws from
 * the game record. Each test writes scores and opponents into the record first, then calls
 * show(mode), which has the popup read them, and last inspects labels, frames and visibility below
 * the popup's node. Mode 0 is training, 1 the challenge ladder and 2 the adventure. The record is
 * the one state shared between the steps of a test, so a value written after show() has no effect
 * on the checks until the next show().
 */
#include "menus/recaps/PopupRecap.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/AnimationPlayer.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/SceneLoader.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "menus/TopMenu.h"
#include "menus/recaps/RecapScripts.h"
#include "services/App.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "services/Text.h"
#include "support/TempDataDir.h"
#include "table/popups/PopupScripts.h"

namespace zibs {
namespace {

// The recap on a screen shaped like the pre-match screen: its root `Control`, the dimming
// overlay and the in-progress animation.
class PreMatchRecap : public ::testing::Test {
  protected:
    // The scripts have to be registered before setScene, because the factory builds nodes that
    // need them, such as the included popup and top bar. The factory captures this and reads the
    // loader member each time it is asked for a scene.
    PreMatchRecap() {
        installServices(tree);
        registerPopupScripts(loader);
        loader.registerScript<TopMenu>("TopMenu");
        registerRecapScripts(loader);
        tree.setSceneFactory([this](const std::string&) {
            return loader.build(nlohmann::json::parse(R"({
              "name": "Control", "type": "Control",
              "props": {"size": [1024, 600], "texture": "image/Fond0.png"},
              "children": [
                {"include": "Common/TopMenu"},
                {"name": "Opacity", "type": "Control",
                 "props": {"size": [1024, 600], "color": [0, 0, 0, 150]}},
                {"name": "Animations", "type": "AnimationPlayer",
                 "animations": {"GameInProgress": {"length": 1, "tracks": []}}},
                {"include": "Common/PopupRecap"}]})"));
        });
        // The factory ignores the path it is given, so this name selects nothing: whatever scene
        // is asked for, the same screen is built.
        tree.setScene("PreMatch");
    }

    GameDataManager& data() { return gameData(tree.root()); }
    PopupRecap& recap() { return *tree.root().findAs<PopupRecap>("/root/Control/PopupRecap"); }
    template <class T = engine::Node>
    T* node(const std::string& path) {
        return tree.root().findAs<T>("/root/Control/PopupRecap/" + path);
    }
    std::string label(const std::string& path) { return node<engine::Label>(path)->text; }
    int frame(const std::string& path) { return node<engine::Sprite>(path)->frame(); }
    bool shown(const std::string& path) { return node(path)->visible(); }
    std::string text(const std::string& key) {
        return texts(tree.root()).text(key, config(tree.root()).language());
    }
    // Fills the popup for the mode, then sets by hand the state around it: popup and overlay
    // visible, tree paused. The close button is later expected to undo all three, so they must
    // really be on beforehand.
    void show(int mode) {
        recap().affichage(mode);
        recap().show();
        tree.root().find("/root/Control/Opacity")->show();
        tree.paused = true;
    }
    // Checks that rendering and saving succeed, not what the picture looks like. A bad layout
    // passes here and has to be spotted by eye.
    void screenshot(const std::string& file) {
        SDL_Init(SDL_INIT_VIDEO);
        tree.advance(0.01);
        engine::Canvas canvas(zibs::appInfo());
        EXPECT_TRUE(canvas.render(tree.root()));
        EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/" + file));
    }
    // Steps count from 1 but the score lists from 0: step 3 is index 2. This gives 5-2 and 5-4 for
    // the two steps won, and 1-3 for the one still being played.
    void challengeAtStep3() {
        data().data["TournoiStep"] = 3;
        const int side1[] = {5, 5, 1}, side2[] = {2, 4, 3};
        for (int i = 0; i < 3; ++i) {
            data().setListWhole("ChallengeScore1", i, side1[i]);
            data().setListWhole("ChallengeScore2", i, side2[i]);
        }
    }

    // Members are built in this order and destroyed in reverse, so the data directory exists
    // before the tree and outlives it.
    TempDataDir dir;
    engine::SceneTree tree{zibs::appInfo()};
    engine::SceneLoader loader{zibs::appInfo().scenes.string()};
};

TEST_F(PreMatchRecap, TheChallengeLadderUpToTheStepToPlay) {
    challengeAtStep3();
    show(1);
    EXPECT_EQ(label("Header/HeaderLabel"), text("PreMatchHeaderScore"));
    EXPECT_FALSE(shown("Entrainement"));
    EXPECT_TRUE(shown("Retour"));
    EXPECT_TRUE(shown("Fond"));
    // A won step shows stars, and their number is not the goal difference: 5-2 gives 3, yet 5-4
    // gives 2. Step 3 stands at 1-3 with no winner, so its star stays hidden.
    EXPECT_EQ(label("Score1/Star/Label"), "3");
    EXPECT_EQ(label("Score2/Star/Label"), "2");
    EXPECT_FALSE(shown("Score3/Star"));
    // The digit's frame is twice the score: 1 gives frame 2 and 3 gives frame 6.
    EXPECT_EQ(frame("Score3/ScoreNous"), 2);
    EXPECT_EQ(frame("Score3/ScoreEux"), 6);
    // Challenge 0 meets pair 0 at step 3 (picture 0) and pair 12 at step 6.
    EXPECT_EQ(node<engine::Sprite>("Score3/Eux")->texture, "image/Tournoi0-Head.png");
    EXPECT_EQ(node<engine::Sprite>("Score6/Eux")->texture, "image/Tournoi12-Head.png");
    EXPECT_EQ(node<engine::Sprite>("Score3/Eux")->modulate, engine::Color::white());
    // Steps beyond the one to play keep their opponent a black silhouette, while step 3 above is
    // already in full colour.
    for (int k = 4; k <= 6; ++k) {
        std::string row = "Score" + std::to_string(k);
        EXPECT_EQ(node<engine::Sprite>(row + "/Eux")->modulate, engine::Color::black()) << k;
        EXPECT_EQ(frame(row + "/Nous"), 1) << k;
    }
    EXPECT_TRUE(
        tree.root().findAs<engine::AnimationPlayer>("/root/Control/Animations")->isPlaying());

    // The close button leaves the screen as it was, without the overlay.
    ASSERT_TRUE(tree.tap("/root/Control/PopupRecap/Retour"));
    EXPECT_FALSE(recap().visible());
    EXPECT_FALSE(tree.root().find("/root/Control/Opacity")->visible());
    EXPECT_FALSE(tree.paused);
}

TEST_F(PreMatchRecap, OneMatchScoreboardForTrainingAndAdventure) {
    struct Case {
        int mode, level;
        std::string header;
        int pair, score1, score2, nous, eux;
    };
    // The last two columns are the faces. Ours is 0 when behind (0-1), 1 when level (3-3) and 2
    // when ahead (4-2); theirs is 5, 4 and 3 for the same three scores.
    const Case cases[] = {
        {0, 0, "", 6, 3, 3, 1, 4},
        {2, -2, "Tut.2", 0, 0, 1, 0, 5},
        {2, 11, "Niveau", 10, 4, 2, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
        // Stays 6 in the adventure cases too, where pairs 0 and 10 are expected, so a popup that
        // took the training opponent in mode 2 would fail.
        data().data["AdversaireTraining"] = 6;
        data().data["AventureLevelNow"] = c.level;
        const char* score = c.mode == 0 ? "TrainingScore" : "AventureScore";
        data().data[std::string(score) + "1"] = c.score1;
        data().data[std::string(score) + "2"] = c.score2;
        show(c.mode);
        std::string header = c.mode == 0 ? text("PreMatchHeaderScore") : c.header;
        // "Niveau" in the table is a marker for the translated word. Captions count from one, so
        // level 11 reads 12; tutorial levels run from -3 to -1, which makes -2 the second.
        if (c.header == "Niveau") header = text("Niveau") + " 12";
        EXPECT_EQ(label("Header/HeaderLabel"), header);
        EXPECT_TRUE(shown("Entrainement"));
        EXPECT_FALSE(shown("Retour"));
        EXPECT_FALSE(shown("Fond"));
        for (int k = 1; k <= 6; ++k) EXPECT_FALSE(shown("Score" + std::to_string(k)));
        EXPECT_EQ(label("Entrainement/Nous"), text("PopupMenuName"));
        EXPECT_EQ(label("Entrainement/Eux"), text("PopupMenuName" + std::to_string(c.pair)));
        EXPECT_EQ(frame("Entrainement/Score1"), c.score1 * 2);
        EXPECT_EQ(frame("Entrainement/Score2"), c.score2 * 2);
        EXPECT_EQ(frame("Entrainement/Tetes/Nous"), c.nous);
        // Exactly one of the fifteen heads may show. Since the loop reuses one popup, this also
        // catches a head left on by the previous case.
        for (int p = 0; p < 15; ++p)
            EXPECT_EQ(shown("Entrainement/Tetes/Eux" + std::to_string(p)), p == c.pair) << p;
        EXPECT_EQ(frame("Entrainement/Tetes/Eux" + std::to_string(c.pair)), c.eux);
    }
}

TEST_F(PreMatchRecap, BadRecordValuesAreReadAsTheirDefaults) {
    // There are pairs 0 to 14, so 31 falls outside and is read as pair 0.
    data().data["AdversaireTraining"] = 31;
    data().data["TrainingScore1"] = 2;
    show(0);
    EXPECT_TRUE(shown("Entrainement/Tetes/Eux0"));
    // Challenge 9 is read as challenge 0, whose first opponent is pair 8, and the score of 40 as
    // 0.
    data().data["CurrentChallenge"] = 9;
    data().setListWhole("ChallengeScore1", 0, 40);
    show(1);
    EXPECT_EQ(frame("Score1/ScoreNous"), 0);
    EXPECT_EQ(node<engine::Sprite>("Score1/Eux")->texture, "image/Tournoi8-Head.png");
}

TEST_F(PreMatchRecap, LooksReadable) {
    challengeAtStep3();
    show(1);
    screenshot("prematch-recap-challenge.png");
    // The second picture reuses the open popup, so rows left over from the challenge ladder would
    // be visible in it.
    data().data["AdversaireTraining"] = 3;
    data().data["TrainingScore1"] = 2;
    data().data["TrainingScore2"] = 4;
    show(0);
    screenshot("prematch-recap-training.png");
}

}  // namespace
}  // namespace zibs
