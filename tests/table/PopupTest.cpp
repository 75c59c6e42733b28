#include "services/App.h"
#include "table/popups/Popup.h"
#include "table/round/GameTable.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/AnimationPlayer.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/SceneLoader.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "engine/Storage.h"
#include "menus/TopMenu.h"
#include "menus/recaps/RecapScripts.h"
#include "players/SignesJoueur2.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "services/Text.h"
#include "support/FakeLives.h"
#include "support/PopupFixture.h"
#include "support/TableFixture.h"
#include "support/TempDataDir.h"
#include "table/calls/Zabs.h"
#include "table/popups/Etoile.h"
#include "table/popups/PopupFinTournoi.h"
#include "table/popups/PopupScripts.h"
#include "table/popups/PopupSigne.h"
#include "table/popups/ResultButton.h"
#include "table/round/Jeu.h"
#include "table/rules/Cards.h"

namespace zibs {
namespace {

using RoundEnd = Popup::RoundEnd;

std::string bracketed(const std::string& key) {
    return "<" + key + ">";
}

TEST(PopupSentence, EveryRowOfTheTable) {
    struct Case {
        RoundEnd end;
        std::string sentence;
    };
    const std::string zibs = "<GamePopupLabel0>";
    const Case cases[] = {
        {{0, BubbleKind::ZE, true}, "<ZE>"},
        {{3, BubbleKind::ZE, false}, "<ZE>"},
        {{0, BubbleKind::Z, true}, "<GamePopupLabel1><Z>" + zibs},
        {{2, BubbleKind::DZ, true}, "<GamePopupLabel1><DZ>" + zibs},
        {{0, BubbleKind::CZ, true}, "<GamePopupLabel2>"},
        {{2, BubbleKind::CZ, true}, "<GamePopupLabel2>"},
        {{0, BubbleKind::Z, false}, "<GamePopupLabel10>"},
        {{0, BubbleKind::DZ, false}, "<GamePopupLabel10>"},
        {{2, BubbleKind::Z, false}, "<GamePopupLabel3><Z>" + zibs},
        {{2, BubbleKind::DZ, false}, "<GamePopupLabel3><DZ>" + zibs},
        {{0, BubbleKind::CZ, false}, "<GamePopupLabel4>"},
        {{2, BubbleKind::CZ, false, true, true}, "<GamePopupLabel4>"},
        {{1, BubbleKind::Z, true}, "<GamePopupLabel5><Z>" + zibs},
        {{3, BubbleKind::DZ, false}, "<GamePopupLabel5><DZ>" + zibs},
        // The partner caught counts before the human's own four of a kind.
        {{1, BubbleKind::CZ, true, true, true}, "<GamePopupLabel6>"},
        {{3, BubbleKind::CZ, true, false, true}, "<GamePopupLabel7>"},
        {{1, BubbleKind::CZ, true, false, false}, "<GamePopupLabel3> <Z>"},
        // "M" never ends a round: nothing to say about it.
        {{1, BubbleKind::M, true}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seat " + std::to_string(c.end.parleur) + " " +
                     std::string(code(c.end.message)) + (c.end.reussite ? " right" : " wrong"));
        EXPECT_EQ(Popup::resultSentence(c.end, bracketed), c.sentence);
    }
}

TEST(PopupSentence, JoinedTextsKeepTheirBlanks) {
    Text table;
    auto french = [&](const std::string& k) { return table.text(k, Language::French); };
    auto english = [&](const std::string& k) { return table.text(k, Language::English); };
    EXPECT_EQ(Popup::resultSentence({0, BubbleKind::Z, true}, french), "Bravo! Tu as un Zibs !");
    EXPECT_EQ(Popup::resultSentence({3, BubbleKind::DZ, true}, english),
              "Shame ! They have a Double Zibps !");
    EXPECT_EQ(Popup::resultSentence({1, BubbleKind::CZ, true}, french),
              "Dommage, tu n'as pas de  Zibs");
}

TEST(PopupHeader, ByModeRoundAndLevel) {
    struct Case {
        int tournoi, step, level;
        std::string header;
    };
    const Case cases[] = {
        {0, 3, 5, "<GamePopupHeader0>"},
        {1, 1, 0, "<GamePopupHeader1>"},
        {1, 4, 0, "<GamePopupHeader4>"},
        {1, 7, 0, "<GamePopupHeader6>"},
        {1, 0, 0, "<GamePopupHeader1>"},
        {1, 12, 0, "<GamePopupHeader6>"},
        {2, 1, -3, "Tut.1"},
        {2, 1, -1, "Tut.3"},
        {2, 1, 0, "<Niveau> 1"},
        {2, 1, 29, "<Niveau> 30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Popup::resultHeader(c.tournoi, c.step, c.level, bracketed), c.header)
            << c.tournoi << " " << c.step << " " << c.level;
}

TEST(PopupFaces, LowerEqualHigher) {
    EXPECT_EQ(Popup::faceFrames(1, 3), (Popup::FaceFrames{0, 5}));
    EXPECT_EQ(Popup::faceFrames(2, 2), (Popup::FaceFrames{1, 4}));
    EXPECT_EQ(Popup::faceFrames(5, 4), (Popup::FaceFrames{2, 3}));
}

TEST_F(PopupFixture, ChallengeRoundWonFliesThePointsIntoTheCounter) {
    // Round 3 won 5-2: the settlement has added 3 x 3 to the running score of 11 and moved
    // the challenge on to round 4.
    open(1);
    data().data["TournoiStep"] = 4;
    data().data["TournoiCurrentScore"] = 20;
    node<TopMenu>("TopMenu")->SetValueEtoile2(11);
    popup().pop(0, BubbleKind::Z, true, 5, 2, 0);

    EXPECT_TRUE(tree.paused);
    EXPECT_TRUE(popup().visible());
    EXPECT_EQ(node("TopMenu")->zIndex, 1);
    EXPECT_EQ(label("Popup/Header/Label"), text("GamePopupHeader4"));
    EXPECT_EQ(label("Popup/Column/Resume"), text("GamePopupLabel8"));
    EXPECT_TRUE(popup().fdp);
    EXPECT_FALSE(popup().fdt);
    EXPECT_TRUE(shown("Popup/Control/Retour"));
    EXPECT_TRUE(shown("Popup/RecapButton"));
    EXPECT_TRUE(shown("Popup/Confetti"));

    // Three points a second for three seconds, each landing counting one up.
    const engine::Track* counter = track("/root/SceneRoot/TopMenu/Etoile2/Label", "text");
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->keys.size(), 9u);
    const double landings[] = {1.0, 1.1, 1.2, 2.0, 2.1, 2.2, 3.0, 3.1, 3.2};
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(counter->keys[k].time, landings[k], 1e-9);
        EXPECT_EQ(engine::asString(counter->keys[k].value), std::to_string(12 + k));
    }
    for (int i = 0; i < 3; ++i) {
        const engine::Track* flying = track("Etoile/Etoile" + std::to_string(i), "position");
        ASSERT_NE(flying, nullptr);
        ASSERT_EQ(flying->keys.size(), 6u);
        EXPECT_NEAR(flying->keys[0].time, 0.1 * i, 1e-9);
        EXPECT_EQ(engine::asVec2(flying->keys[0].value), Etoile::kFrom);
        EXPECT_NEAR(flying->keys[5].time, 3 + 0.1 * i, 1e-9);
        EXPECT_EQ(engine::asVec2(flying->keys[5].value), Etoile::kTo);
    }
    EXPECT_EQ(track("Etoile/Etoile3", "position"), nullptr);
    EXPECT_GE(flight().length, 3.29);
    EXPECT_EQ(node<engine::Sprite>("Animations/Etoile/Etoile0")->texture, "image/Etoile2.png");

    // Each landing flashes, and the flash going out sounds the cue.
    run(1.1);
    EXPECT_TRUE(audio(tree.root()).isPlaying("Stars"));
    // A star of the second batch is on its way while the first batch's count stands.
    run(0.4);
    EXPECT_EQ(label("TopMenu/Etoile2/Label"), "14");
    EXPECT_TRUE(shown("Animations/Etoile/Etoile0"));
    EXPECT_GT(node("Animations/Etoile/Etoile0")->position.x, Etoile::kTo.x);
    EXPECT_LT(node("Animations/Etoile/Etoile0")->position.x, Etoile::kFrom.x);
    run(2.0);
    EXPECT_EQ(label("TopMenu/Etoile2/Label"), "20");
    EXPECT_FALSE(stars().isPlaying());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(shown("Animations/Etoile/Etoile" + std::to_string(i)));
    EXPECT_FALSE(shown("Animations/Etoile/Etoile"));
}

TEST_F(PopupFixture, ChallengeEndsWithTheFinalWonOrAMatchLost) {
    struct Case {
        int stepAfter, score1, score2;
        std::string header;
        bool flies;
    };
    for (const Case& c :
         {Case{7, 5, 1, "GamePopupHeader6", true}, Case{1, 2, 5, "GamePopupHeader1", false}}) {
        SCOPED_TRACE(c.header);
        open(1);
        data().data["TournoiStep"] = c.stepAfter;
        data().data["TournoiCurrentScore"] = 90;
        popup().pop(0, BubbleKind::Z, true, c.score1, c.score2, 0);
        EXPECT_EQ(label("Popup/Header/Label"), text(c.header));
        EXPECT_TRUE(popup().fdp);
        EXPECT_TRUE(popup().fdt);
        EXPECT_FALSE(shown("Popup/Control/Retour"));
        EXPECT_EQ(stars().isPlaying(), c.flies);
        if (c.flies) {
            // Six batches of four, the last landing on the running score.
            const auto& keys = track("/root/SceneRoot/TopMenu/Etoile2/Label", "text")->keys;
            EXPECT_EQ(keys.size(), 24u);
            EXPECT_EQ(engine::asString(keys.back().value), "90");
            EXPECT_NEAR(keys.back().time, 6.3, 1e-9);
        }
        // Continue opens the end of the challenge on this screen; its own Continue leaves for
        // the main menu.
        tap("Popup/Control/Continuer2");
        EXPECT_FALSE(popup().visible());
        EXPECT_TRUE(shown("PopupFinTournoi"));
        EXPECT_TRUE(tree.paused);
        tree.advance(0.01);
        EXPECT_TRUE(opened.empty());
        ASSERT_TRUE(tap("PopupFinTournoi/Continuer"));
        tap("PopupFinTournoi/Continuer");
        tree.advance(0.01);
        EXPECT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened["Scenes/MainMenu"], 1);
    }
}

TEST_F(PopupFixture, AdventureStarsFlyOnlyWhenTheLevelEarnedMore) {
    open(2, 3);
    data().data["AventureLevelNow"] = 4;
    data().data["AventureWorldMaxPossible"] = 1;
    data().setListWhole("AventureStars0", 0, 2);
    data().setListWhole("AventureStars1", 9, 1);
    data().setListWhole("AventureStars2", 0, 5);  // beyond the worlds counted
    data().setListWhole("AventureStars0", 4, 5);  // just won 5-0 for the first time
    node<TopMenu>("TopMenu")->SetValueEtoile(3);
    popup().pop(2, BubbleKind::DZ, true, 5, 0, 3);

    EXPECT_EQ(label("Popup/Header/Label"), text("Niveau") + " 5");
    const auto& keys = track("/root/SceneRoot/TopMenu/Etoile/Label", "text")->keys;
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_NEAR(keys.front().time, 1.0, 1e-9);
    EXPECT_NEAR(keys.back().time, 1.4, 1e-9);
    EXPECT_EQ(engine::asString(keys.back().value), "8");
    EXPECT_EQ(node<engine::Sprite>("Animations/Etoile/Etoile0")->texture, "image/Etoile.png");
    run(2);
    EXPECT_EQ(node<TopMenu>("TopMenu")->GetValueEtoile(), 8);

    // The same level won again 5-3: its stars stand at 5, the counter already shows them.
    open(2, 3);
    node<TopMenu>("TopMenu")->SetValueEtoile(8);
    popup().pop(0, BubbleKind::Z, true, 5, 3, 3);
    EXPECT_FALSE(stars().isPlaying());
    EXPECT_TRUE(flight().tracks.empty());
}

TEST_F(PopupFixture, AdventureTutorialLevelIsAMatchOfOneRound) {
    open(2);
    data().data["AventureLevelNow"] = -2;
    data().data["AventureScore1"] = 1;
    popup().pop(0, BubbleKind::Z, true, 1, 0, 0);
    EXPECT_EQ(label("Popup/Header/Label"), "Tut.2");
    EXPECT_TRUE(popup().fdp);
    EXPECT_EQ(data().whole("AventureScore1"), 0);
    std::string saved;
    ASSERT_TRUE(engine::readFile(data().file(), saved));
    EXPECT_EQ(nlohmann::json::parse(saved)["AventureScore1"], 0);
    tap("Popup/Control/Continuer2");
    tree.advance(0.01);
    EXPECT_EQ(opened["Scenes/PreMatch"], 1);
}

TEST_F(PopupFixture, ScoreFacesAndTheSixteenCards) {
    open(0, 6);
    node<Zabs>("FaireSigne")->win0 = true;
    popup().pop(3, BubbleKind::CZ, true, 1, 3, 6);
    EXPECT_EQ(label("Popup/Header/Label"), text("GamePopupHeader0"));
    EXPECT_EQ(label("Popup/Column/Resume"), text("GamePopupLabel7"));
    EXPECT_EQ(label("Popup/Column/Row/Gauche"), text("GamePopupJoueur2"));
    EXPECT_FALSE(popup().fdp);
    EXPECT_FALSE(shown("Popup/RecapButton"));
    EXPECT_FALSE(shown("Popup/Confetti"));
    EXPECT_EQ(frame("Popup/Column/Tetes/ScoreNous"), 2);
    EXPECT_EQ(frame("Popup/Column/Tetes/ScoreEux"), 6);
    EXPECT_EQ(frame("Popup/Column/Tetes/Nous"), 0);
    for (int p = 0; p < 15; ++p)
        EXPECT_EQ(shown("Popup/Column/Tetes/Eux" + std::to_string(p)), p == 6) << p;
    EXPECT_EQ(frame("Popup/Column/Tetes/Eux6"), 5);
    const auto& cartes = node<Jeu>("Jeu")->cartes();
    // The human's hand reads from the left as on the table, where its first card is on the
    // right: the joker at index 2 is the second card from the left.
    EXPECT_EQ(frame("Popup/Column/Cartes/Carte1"), 52);
    for (int i = 0; i < 16; ++i) {
        std::size_t shown = static_cast<std::size_t>(i < 4 ? 3 - i : i);
        EXPECT_EQ(frame("Popup/Column/Cartes/Carte" + std::to_string(i)), cardFrame(cartes[shown]))
            << i;
    }
    EXPECT_FALSE(stars().isPlaying());
}

TEST_F(PopupFixture, EachWayOutChangesScreenOnce) {
    struct Case {
        int score1, score2;
        std::string button, screen;
    };
    for (const Case& c :
         {Case{1, 0, "Continuer2", "Scenes/GameTable"}, Case{5, 1, "Continuer2", "Scenes/PreMatch"},
          Case{0, 2, "Retour", "Scenes/MainMenu"}, Case{3, 5, "Retour", "Scenes/MainMenu"}}) {
        SCOPED_TRACE(c.button + " after " + std::to_string(c.score1) + "-" +
                     std::to_string(c.score2));
        open(0);
        popup().pop(0, BubbleKind::Z, true, c.score1, c.score2, 0);
        ASSERT_TRUE(tap("Popup/Control/" + c.button));
        EXPECT_TRUE(popup().loadingScene);
        EXPECT_FALSE(shown("Popup/Etoile"));
        EXPECT_FALSE(tree.paused);
        // A second press before the screen has changed asks for nothing more, and neither
        // does the other button.
        tap("Popup/Control/" + c.button);
        tap("Popup/Control/Continuer2");
        tree.advance(0.01);
        EXPECT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[c.screen], 1);
    }
}

// Without the advertising service every way out of a finished match changes screen at
// once; the lives popup still learns which way the screen went. With the service, the
// advert is asked for instead, unless it failed to load on this screen.
TEST_F(PopupFixture, AFinishedMatchIsLeftThroughTheAdvertOnlyWhenThereIsOne) {
    struct Case {
        Lives lives;
        std::string button;
        bool loaded;
        std::string screen;  // empty: the advert shows, no change yet
        std::string pubButton;
    };
    const Case cases[] = {
        {Lives::NoAdvert, "Continuer2", true, "Scenes/PreMatch", "Continuer"},
        {Lives::NoAdvert, "Retour", true, "Scenes/MainMenu", "Retour"},
        {Lives::None, "Continuer2", true, "Scenes/PreMatch", ""},
        {Lives::Advert, "Continuer2", true, "", "Continuer"},
        {Lives::Advert, "Retour", true, "", "Retour"},
        {Lives::Advert, "Retour", false, "Scenes/MainMenu", "Retour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + " lives " + std::to_string(static_cast<int>(c.lives)) +
                     (c.loaded ? " loaded" : " not loaded"));
        lives = c.lives;
        open(0);
        popup().pop(0, BubbleKind::Z, true, 5, 2, 0);
        node<ResultButton>("Popup/Control/" + c.button)->Loaded = c.loaded;
        ASSERT_TRUE(tap("Popup/Control/" + c.button));
        // Read before the frame ends: a change of screen takes the lives popup with it.
        FakeLives* l = livesPopup();
        ASSERT_EQ(l != nullptr, c.lives != Lives::None);
        if (l) {
            EXPECT_EQ(l->InterstitialPubButton, c.pubButton);
            if (!c.screen.empty()) {
                EXPECT_EQ(l->pubShown, 0);
            }
        }
        tree.advance(0.01);
        if (c.screen.empty()) {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(livesPopup()->pubShown, 1);
            EXPECT_TRUE(tree.paused);
        } else {
            EXPECT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[c.screen], 1);
        }
    }
}

TEST_F(PopupFixture, TheRecapCoversTheResultAndGivesItBackAsItWas) {
    open(1, 2);
    data().data["TournoiStep"] = 3;
    data().setListWhole("ChallengeScore1", 0, 5);
    data().setListWhole("ChallengeScore2", 0, 2);
    data().setListWhole("ChallengeScore1", 1, 5);
    data().setListWhole("ChallengeScore2", 1, 1);
    popup().pop(0, BubbleKind::Z, true, 5, 1, 2);
    auto& buttons = *node<engine::AnimationPlayer>("Animations/MovingButtons");
    ASSERT_TRUE(buttons.isPlaying());

    ASSERT_TRUE(tap("Popup/RecapButton"));
    EXPECT_TRUE(shown("PopupRecap"));
    EXPECT_FALSE(shown("Popup/Opacity"));
    EXPECT_FALSE(shown("TopMenu"));
    EXPECT_FALSE(buttons.isPlaying());
    EXPECT_TRUE(tree.paused);
    EXPECT_EQ(label("PopupRecap/Header/Label"), text("PreMatchHeaderScore"));
    // Step 2 just won 5-1: its points, 4 x 2, show; step 1's too.
    EXPECT_EQ(label("PopupRecap/Score1/Star/Label"), "3");
    EXPECT_EQ(label("PopupRecap/Score2/Star/Label"), "8");
    EXPECT_EQ(frame("PopupRecap/Score2/ScoreNous"), 10);
    EXPECT_EQ(frame("PopupRecap/Score2/ScoreEux"), 2);
    EXPECT_FALSE(shown("PopupRecap/Score3/Star"));
    // The result popup takes no tap while the recap is over it.
    tap("Popup/Control/Continuer2");
    tree.advance(0.01);
    EXPECT_TRUE(opened.empty());

    ASSERT_TRUE(tap("PopupRecap/Retour"));
    EXPECT_FALSE(shown("PopupRecap"));
    EXPECT_TRUE(shown("Popup/Opacity"));
    EXPECT_TRUE(shown("TopMenu"));
    EXPECT_TRUE(buttons.isPlaying());
    EXPECT_TRUE(tree.paused);
    ASSERT_TRUE(tap("Popup/Control/Continuer2"));
    tree.advance(0.01);
    EXPECT_EQ(opened["Scenes/PreMatch"], 1);
}

TEST_F(PopupFixture, TheRecapLooksReadable) {
    SDL_Init(SDL_INIT_VIDEO);
    open(1, 1);
    data().data["TournoiStep"] = 5;
    data().data["TournoiCurrentScore"] = 29;
    const int side1[] = {5, 5, 5, 5}, side2[] = {2, 4, 0, 1};
    for (int i = 0; i < 4; ++i) {
        data().setListWhole("ChallengeScore1", i, side1[i]);
        data().setListWhole("ChallengeScore2", i, side2[i]);
    }
    popup().pop(0, BubbleKind::Z, true, 5, 1, 1);
    run(6);
    ASSERT_TRUE(tap("Popup/RecapButton"));
    tree.advance(0.01);
    engine::Canvas canvas(zibs::appInfo());
    EXPECT_TRUE(canvas.render(tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/table-recap.png"));
}

TEST_F(PopupFixture, LifeButtonOpensTheLivesPopupWhenTheScreenHasOne) {
    open(0);
    popup().pop(1, BubbleKind::Z, true, 2, 3, 0);
    // Without a lives popup the result stays open.
    tap("Popup/LifeButton");
    EXPECT_TRUE(popup().visible());
    EXPECT_TRUE(tree.paused);

    lives = Lives::NoAdvert;
    open(0);
    popup().pop(1, BubbleKind::Z, true, 2, 3, 0);
    ASSERT_TRUE(tap("Popup/LifeButton"));
    EXPECT_FALSE(popup().visible());
    EXPECT_TRUE(livesPopup()->visible());
    EXPECT_EQ(livesPopup()->flag, "Pop1");
    EXPECT_TRUE(tree.paused);
    EXPECT_FALSE(popup().loadingScene);
}

TEST_F(PopupFixture, LooksReadable) {
    SDL_Init(SDL_INIT_VIDEO);
    open(1, 5);
    data().data["TournoiStep"] = 3;
    data().data["TournoiCurrentScore"] = 8;
    // The top bar as the table sets it up for a challenge.
    TopMenu& top = *node<TopMenu>("TopMenu");
    top.HideEtoile();
    top.find("Etoile2")->position.x -= 140;
    top.SetValueEtoile2(0);
    popup().pop(0, BubbleKind::DZ, true, 5, 1, 5);
    run(0.6);
    engine::Canvas canvas(zibs::appInfo());
    EXPECT_TRUE(canvas.render(tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/popup-result.png"));
    // The sentence is drawn on the panel, below the top bar: dark letters in its band.
    bool letters = false;
    for (int x = 300; x < 724 && !letters; ++x)
        for (int y = 160; y < 195 && !letters; ++y) letters = canvas.pixel(x, y).r < 120;
    EXPECT_TRUE(letters);
}

// A won match rains confetti over the popup: behind the sentence that says so, never over
// its letters.
TEST_F(PopupFixture, ConfettiFallBehindTheWonSentence) {
    auto apart = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    };
    SDL_Init(SDL_INIT_VIDEO);
    for (const char* langue : {"Francais", "English"}) {
        SCOPED_TRACE(langue);
        config(tree.root()).langue = langue;
        open(1, 5);
        popup().pop(0, BubbleKind::Z, true, 5, 1, 5);
        engine::Node* confetti = node("Popup/Confetti");
        ASSERT_TRUE(confetti->visible());
        engine::Canvas canvas(zibs::appInfo());
        // The sentence's band, where the cores of its letters are dark on the pale panel. Even
        // those are a shade short of opaque, so what lies behind them tints them a little.
        auto band = [&canvas] {
            std::vector<engine::Color> pixels;
            for (int y = 146; y < 206; ++y)
                for (int x = 162; x < 862; ++x) pixels.push_back(canvas.pixel(x, y));
            return pixels;
        };
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            run(0.25);
            canvas.invalidate();
            canvas.render(tree.root());
            const auto with = band();
            confetti->hide();
            canvas.invalidate();
            canvas.render(tree.root());
            const auto without = band();
            confetti->show();
            int covered = 0;
            for (std::size_t k = 0; k < with.size(); ++k)
                if (without[k].r <= 80 && apart(with[k], without[k])) ++covered;
            EXPECT_EQ(covered, 0);
        }
        canvas.render(tree.root());
        EXPECT_TRUE(
            canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/popup-confetti-" + langue + ".png"));
    }
}

// The in-match menu may switch the language during the round: the result popup and the
// end-of-challenge popup read in the language of the moment they open, buttons included.
TEST_F(PopupFixture, PopupsOpenInTheLanguageOfTheMoment) {
    open(1, 5);
    config(tree.root()).langue = "English";
    popup().pop(0, BubbleKind::Z, true, 5, 1, 5);
    for (auto [path, key] : {std::pair{"Popup/Control/Continuer2/Continuer", "PreMatchButton4"},
                             {"Popup/Control/Retour/Label", "PreMatchButton1"},
                             {"Popup/RecapButton/Label", "PopupMenuBouton1"},
                             {"Popup/Column/Row/Toi", "GamePopupJoueur0"}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(label(path), text(key));
        EXPECT_NE(text(key), texts(tree.root()).text(key, Language::French));
    }
    node<PopupFinTournoi>("PopupFinTournoi")->pop();
    EXPECT_EQ(label("PopupFinTournoi/Continuer/Label"), text("PreMatchButton4"));
}

// The real table screen: the sign popup opens at 0-0, a call settles the round, the result
// popup shows it and Continue deals the next round on a fresh table.
TEST(PopupOnTheTable, ARoundEndsOnTheResultAndContinueDealsTheNext) {
    TableFixture f;
    f.open(0, 0);
    auto* signs = f.as<PopupSigne>("PopupSigne");
    ASSERT_NE(signs, nullptr);
    EXPECT_TRUE(signs->visible());
    EXPECT_TRUE(f.tree.paused);
    EXPECT_EQ(f.as<engine::Label>("PopupSigne/Column2/Grid/Label")->text,
              f.table().profile().SignalTab[0]);
    ASSERT_TRUE(f.tap("PopupSigne/Fleche2"));
    ASSERT_TRUE(f.tap("PopupSigne/Continuer/Continuer"));
    EXPECT_FALSE(signs->visible());
    EXPECT_FALSE(f.tree.paused);

    // A plain call before Start: the partner cannot hold four of a kind yet.
    ASSERT_TRUE(f.tap("Zib's"));
    f.run(2.5);
    auto* result = f.as<Popup>("Popup");
    ASSERT_TRUE(result->visible());
    EXPECT_TRUE(f.tree.paused);
    const Text& table = texts(f.tree.root());
    EXPECT_EQ(f.as<engine::Label>("Popup/Column/Resume")->text,
              table.text("GamePopupLabel10", Language::French));
    EXPECT_EQ(f.as<engine::Sprite>("Popup/Column/Tetes/ScoreEux")->frame(), 2);
    // The human's hand reads in the popup as it lies on the table, from left to right.
    auto leftToRight = [&f](const std::string& prefix, int first) {
        std::vector<std::pair<double, int>> cards;
        for (int i = first; i < first + 4; ++i) {
            auto* card = f.as<engine::Sprite>(prefix + std::to_string(i));
            cards.push_back({card->globalTransform().origin.x, card->frame()});
        }
        std::sort(cards.begin(), cards.end());
        std::vector<int> frames;
        for (auto& c : cards) frames.push_back(c.second);
        return frames;
    };
    EXPECT_EQ(leftToRight("Popup/Column/Cartes/Carte", 0), leftToRight("Sprite", 0));

    SDL_Init(SDL_INIT_VIDEO);
    engine::Canvas canvas(zibs::appInfo());
    EXPECT_TRUE(canvas.render(f.tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/popup-round-end.png"));

    ASSERT_TRUE(f.tap("Popup/Control/Continuer2"));
    f.tree.advance(0.01);
    EXPECT_FALSE(f.as<Popup>("Popup")->visible());
    EXPECT_FALSE(f.tree.paused);
    // 0-1 is no new match: the sign popup stays closed.
    EXPECT_FALSE(f.node("PopupSigne")->visible());
    EXPECT_EQ(f.data().whole("TrainingScore2"), 1);
}

}  // namespace
}  // namespace zibs
