/*
 * Runs the intro, the main menu and the popups opened from it, in virtual time and on the real
 * scenes. Each test sets the record, settings or clock, opens a screen, taps nodes by path and
 * reads the outcome from labels, visibility or the current scene path. Changes of screen are
 * requested by a tap and carried out on the next step, which is why a short advance follows the
 * taps. The counts in opened show that repeated taps or further waiting do not open a screen
 * twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game.h"
#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "menus/TopMenu.h"
#include "menus/lives/PopupVie.h"
#include "menus/mainmenu/NouvellePartie.h"
#include "services/Audio.h"
#include "support/MenuFixture.h"

namespace zibs {
namespace {

// Both prefixes end with a slash, so a node's name can be added directly.
constexpr const char* kMenu = "SceneRoot/Control/Menu/";
constexpr const char* kModes = "SceneRoot/Control/Menu/CenterRow/Buttons/";

// The intro is still there after one second and has given way by five. The ten seconds that follow
// make sure it does not ask for the menu a second time.
TEST(Intro, TheGameStartsOnTheIntroAndTheSplashEndsOnTheMainMenu) {
    EXPECT_EQ(Game::firstScreen(), "Scenes/Intro");
    MenuFixture f;
    f.game.start();
    f.run(1);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/Intro");
    f.run(4);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/MainMenu");
    EXPECT_EQ(f.opened["Scenes/MainMenu"], 1);
    f.run(10);
    EXPECT_EQ(f.opened["Scenes/MainMenu"], 1);
}

// Two taps with no step between them, so the second arrives while the change is still pending; the
// menu must open once.
TEST(Intro, ATapSkipsTheSplashAtOnce) {
    MenuFixture f;
    f.open("Scenes/Intro");
    f.run(0.5);
    ASSERT_TRUE(f.tap("Intro/Button"));
    f.tap("Intro/Button");
    f.tree.advance(0.01);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/MainMenu");
    EXPECT_EQ(f.opened["Scenes/MainMenu"], 1);
}

// The mode is set in the shared settings at the tap, for the pre-match screen to use, and is
// deliberately kept out of the file.
TEST(MainMenu, EachModeButtonChoosesItsModeInMemoryAndOpensThePreMatchScreen) {
    struct Case {
        const char* button;
        int tournoi;
        const char* caption;
    };
    for (const Case& c :
         {Case{"Aventure/Aventure", 2, "Main3"}, Case{"Tournoi/Tournoi", 1, "Main1"},
          Case{"Entrainement/NouvellePartie", 0, "Main2"}}) {
        SCOPED_TRACE(c.button);
        MenuFixture f;
        f.standIns.insert("Scenes/PreMatch");
        // A value that none of the three buttons sets, saved first, so that the file and the
        // memory can be told apart afterwards.
        f.config().tournoi = 5;
        f.config().saveConfig();
        f.open("Scenes/MainMenu");
        std::string button = std::string(kModes) + c.button;
        EXPECT_EQ(f.text(button + "/Label"), localText(f.tree.root(), c.caption));
        ASSERT_TRUE(f.tap(button));
        EXPECT_EQ(f.config().tournoi.whole(), c.tournoi);
        f.tree.advance(0.01);
        EXPECT_EQ(f.tree.currentScenePath(), "Scenes/PreMatch");
        // Not saved: the settings file still holds the mode from before.
        ConfigManager reread(f.config().file());
        EXPECT_EQ(reread.tournoi.whole(), 5);
    }
}

// Three requests fall within one step and the first wins. The mode must stay 2 as well: if the
// second press were allowed to set 0, the screen would open with the wrong mode.
TEST(MainMenu, ADoublePressChangesScreenOnceWithTheFirstMode) {
    MenuFixture f;
    f.standIns.insert("Scenes/PreMatch");
    f.standIns.insert("Scenes/Options");
    f.open("Scenes/MainMenu");
    f.tap(std::string(kModes) + "Aventure/Aventure");
    f.tap(std::string(kModes) + "Entrainement/NouvellePartie");
    f.tap(std::string(kMenu) + "Options");
    f.tree.advance(0.01);
    EXPECT_EQ(f.config().tournoi.whole(), 2);
    EXPECT_EQ(f.opened["Scenes/PreMatch"], 1);
    EXPECT_EQ(f.opened["Scenes/Options"], 0);
}

// Screens that come later are refused where they are asked for: the menu goes on.
TEST(MainMenu, AScreenNotThereYetIsRefusedAndTheMenuGoesOn) {
    MenuFixture f;
    // A build without the tutorial screen: the rules screen's tutorial button asks for a
    // screen that is not there, the request is refused and the player goes on.
    f.tree.setSceneCheck([&f](const std::string& p) {
        // Refuses the one path and otherwise asks the loader, so the remaining screens behave as
        // usual.
        return p != "Scenes/Tutoriel" && f.game.loader().hasScene(p);
    });
    f.open("Scenes/MainMenu");
    f.tap(std::string(kMenu) + "ReglesTuto");
    f.tree.advance(0.01);
    ASSERT_EQ(f.tree.currentScenePath(), "Scenes/Tuto/RegleJeu");
    // The refusal is reported on standard output, which is captured here both to check it and to
    // keep the test log quiet.
    testing::internal::CaptureStdout();
    f.tap("Control/Tutoriel");
    f.tree.advance(0.01);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no screen Scenes/Tutoriel"),
              std::string::npos);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/Tuto/RegleJeu");
    f.open("Scenes/MainMenu");
    // A screen that is there still opens.
    f.tap(std::string(kModes) + "Tournoi/Tournoi");
    f.tree.advance(0.01);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/PreMatch");
    EXPECT_EQ(f.config().tournoi.whole(), 1);
}

// The last case takes two taps: Infos opens a popup, and the button inside it leads to the screen.
TEST(MainMenu, SettingsAndRulesButtonsOpenTheirScreens) {
    struct Case {
        std::vector<std::string> taps;
        const char* screen;
    };
    for (const Case& c :
         {Case{{std::string(kMenu) + "Options"}, "Scenes/Options"},
          Case{{std::string(kMenu) + "ReglesTuto"}, "Scenes/Tuto/RegleJeu"},
          Case{{std::string(kMenu) + "Infos", "SceneRoot/PopupInfo/Regles"}, "Scenes/RegleJeu"}}) {
        SCOPED_TRACE(c.screen);
        MenuFixture f;
        f.open("Scenes/MainMenu");
        // Asserted one by one, so a button that cannot be reached is reported as such and not as a
        // wrong screen.
        for (const std::string& t : c.taps) ASSERT_TRUE(f.tap(t));
        f.tree.advance(0.01);
        EXPECT_EQ(f.tree.currentScenePath(), c.screen);
    }
}

TEST(MainMenu, TheWheelBadgeFollowsTodaysSpins) {
    // Noon on day 20818 of Unix time. Noon leaves twelve hours on the same day before it, which
    // the cases below depend on.
    constexpr long long kNow = 20818LL * 86400 + 12 * 3600;
    struct Case {
        long long roue, extra;
        bool shown;
    };
    // The badge shows while either spin is still to be had today. Days count, not spans of 24
    // hours: in the last case the spin was 12 hours and one minute ago, which is 23:59 the day
    // before, so a new one is due. In the third both were taken within the last minute and the
    // badge is hidden.
    for (const Case& c :
         {Case{kNow - 86400, kNow - 86400, true}, Case{kNow - 60, 1590503414, true},
          Case{kNow - 60, kNow - 30, false}, Case{kNow - 12 * 3600 - 60, kNow - 30, true}}) {
        MenuFixture f;
        // The clock is set before the menu opens, so the badge is right from its first showing.
        f.tree.setUnixTime(kNow);
        f.data().data["RoueTime"] = c.roue;
        f.data().data["ExtraRoueTime"] = c.extra;
        f.open("Scenes/MainMenu");
        EXPECT_EQ(f.shown(std::string(kMenu) + "RoueFortune/Warning"), c.shown) << c.roue;
    }
    // The last of today's spins, taken while the menu is open, hides the badge there.
    MenuFixture f;
    f.tree.setUnixTime(kNow);
    f.data().data["RoueTime"] = kNow - 60;
    f.open("Scenes/MainMenu");
    auto* pulse = f.as<engine::AnimationPlayer>("SceneRoot/Animations/Warning");
    f.run(3);
    EXPECT_TRUE(pulse->isPlaying());
    EXPECT_TRUE(f.shown(std::string(kMenu) + "RoueFortune/Warning"));
    // Written straight into the record while the menu is open. One short step is enough for the
    // badge to go, so the menu looks at the record again as it runs.
    f.data().data["ExtraRoueTime"] = kNow;
    f.tree.advance(0.05);
    EXPECT_FALSE(f.shown(std::string(kMenu) + "RoueFortune/Warning"));
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/MainMenu");
}

// The wheel's popups come later; stand-ins show which one the button opens.
TEST(MainMenu, TheWheelButtonOpensTheWheelOrTheBoostersPopup) {
    constexpr long long kNow = 20818LL * 86400 + 12 * 3600;
    // A free spin left opens the wheel; one taken a minute ago opens the boosters popup instead.
    for (auto [roue, opens] : {std::pair{kNow - 86400, "Roue"}, {kNow - 60, "PopupBoosters"}}) {
        SCOPED_TRACE(opens);
        MenuFixture f;
        f.tree.setUnixTime(kNow);
        f.data().data["RoueTime"] = roue;
        f.open("Scenes/MainMenu");
        // Added hidden once the menu is open, so the button must find them by name when it is
        // pressed.
        for (const char* name : {"Roue", "PopupBoosters"})
            f.node("SceneRoot")->add<engine::Control>(name).hide();
        f.tap(std::string(kMenu) + "RoueFortune");
        EXPECT_TRUE(f.shown(std::string("SceneRoot/") + opens));
        // The two flags add up to 1 when exactly one of the popups is open.
        EXPECT_EQ(f.shown("SceneRoot/Roue") + f.shown("SceneRoot/PopupBoosters"), 1);
        EXPECT_TRUE(f.tree.paused);
        for (const char* part : {"Vie", "Etoile", "Etoile2"})
            EXPECT_FALSE(f.shown(std::string("SceneRoot/TopMenu/") + part)) << part;
    }
}

// The totals are compared after the menu is opened anew, first on an empty record and then on a
// filled one.
TEST(MainMenu, StarTotalsCountTheWorldsReachedAndTheBestScores) {
    MenuFixture f;
    f.open("Scenes/MainMenu");
    EXPECT_EQ(f.text("SceneRoot/TopMenu/Etoile/Label"), "0");
    EXPECT_EQ(f.text("SceneRoot/TopMenu/Etoile2/Label"), "0");
    // The highest world reached is 1, so worlds 0 and 1 count: 3 + 2 = 5 stars. The 5 stars of
    // world 2 stay out. The best scores are added up without such a limit: 40 + 12 + 7 = 59.
    f.data().data["AventureWorldMaxPossible"] = 1;
    f.data().setListWhole("AventureStars0", 0, 3);
    f.data().setListWhole("AventureStars1", 9, 2);
    f.data().setListWhole("AventureStars2", 4, 5);  // a world not reached
    f.data().data["ChallengeBestScore"] = nlohmann::json::array({40, 12, 7});
    f.open("Scenes/MainMenu");
    EXPECT_EQ(f.text("SceneRoot/TopMenu/Etoile/Label"), "5");
    EXPECT_EQ(f.text("SceneRoot/TopMenu/Etoile2/Label"), "59");
}

// Opening the menu has to win the music back whatever was playing. The two-second runs leave time
// for the fade, during which both pieces may be heard.
TEST(MainMenu, TheMenuMusicTakesOverFromTheTableMusic) {
    MenuFixture f;
    Audio& a = audio(f.tree.root());
    f.open("Scenes/MainMenu");
    EXPECT_TRUE(a.isPlaying("MusiqueMenu"));
    a.MenuToPlayMusique();
    f.run(2);
    ASSERT_TRUE(a.isPlaying("Musique"));
    f.open("Scenes/MainMenu");
    f.run(2);
    EXPECT_FALSE(a.isPlaying("Musique"));
    EXPECT_TRUE(a.isPlaying("MusiqueMenu"));
}

TEST(MainMenu, PopupsPauseTheMenuAndBackPutsTheTopBarBack) {
    for (const char* popup : {"PopupInfo", "PopupInfo2"}) {
        SCOPED_TRACE(popup);
        MenuFixture f;
        f.open("Scenes/MainMenu");
        // Compared as a std::string because the loop variable is a char pointer, and == on two
        // pointers would compare addresses.
        f.tap(std::string(kMenu) + (popup == std::string("PopupInfo") ? "Infos" : "RegleDuJeu"));
        std::string at = std::string("SceneRoot/") + popup;
        EXPECT_TRUE(f.shown(at));
        EXPECT_TRUE(f.tree.paused);
        EXPECT_FALSE(f.shown("SceneRoot/TopMenu"));
        // The menu's buttons below do nothing while it is open.
        f.tap(std::string(kModes) + "Tournoi/Tournoi");
        f.tap(at + "/Retour");
        EXPECT_FALSE(f.shown(at));
        EXPECT_FALSE(f.tree.paused);
        EXPECT_TRUE(f.shown("SceneRoot/TopMenu"));
        // A tap that got through to the challenge button would have set the mode to 1.
        EXPECT_EQ(f.config().tournoi.whole(), 0);
    }
}

// There are two sheets for four languages: Spanish and Portuguese get the English one. The header
// is still looked up in the player's own language.
TEST(MainMenu, TheRulesPopupIsInFrenchOnlyForFrench) {
    for (const char* langue : {"Francais", "English", "Español", "Português"}) {
        SCOPED_TRACE(langue);
        MenuFixture f;
        f.config().langue = langue;
        f.open("Scenes/MainMenu");
        f.tap(std::string(kMenu) + "RegleDuJeu");
        bool french = std::string(langue) == "Francais";
        EXPECT_EQ(f.shown("SceneRoot/PopupInfo2/ReglesFrancais"), french);
        EXPECT_EQ(f.shown("SceneRoot/PopupInfo2/ReglesEnglish"), !french);
        EXPECT_EQ(f.text("SceneRoot/PopupInfo2/Header/Label"),
                  localText(f.tree.root(), "RegleHeader"));
    }
}

// Sizes are compared after scaling, as the button is fitted to its box by scale and not by size.
TEST(MainMenu, ModeButtonsFitTheirContainersAndKeepTheirTextSize) {
    MenuFixture f;
    f.open("Scenes/MainMenu");
    for (const char* button : {"Aventure/Aventure", "Entrainement/NouvellePartie"}) {
        auto* b = f.as<NouvellePartie>(std::string(kModes) + button);
        auto* box = dynamic_cast<engine::Control*>(b->parent());
        EXPECT_NEAR(b->size.x * b->scale.x, 0.8 * box->size.x, 1e-9);
        EXPECT_NEAR(b->size.y * b->scale.y, 0.65 * box->size.y, 1e-9);
        // Adds half of the scaled width, 0.8 / 2 of the box, to the left edge. In a box 100 wide
        // the adventure button starts at 10 and is centred on 50, while the training button starts
        // at 60 and is centred on 100, the box's right edge.
        double centre = b->position.x + 0.4 * box->size.x;
        EXPECT_NEAR(centre, button[0] == 'A' ? box->size.x / 2 : box->size.x, 1e-9);
        // The caption's scale cancels the button's: at a button scale of 0.5 the caption needs 2,
        // or the text would shrink with the button.
        auto* caption = b->find("Label");
        EXPECT_NEAR(caption->scale.x * b->scale.x, 1, 1e-9);
        EXPECT_NEAR(caption->scale.y * b->scale.y, 1, 1e-9);
    }
    // The buttons bob without end; the challenge button 3 units up at the half second.
    auto* tournoi = f.node(std::string(kModes) + "Tournoi/Tournoi");
    double rest = tournoi->position.y;
    // Ten seconds of bobbing and then the half second. Still finding the button 3 units up shows
    // that the movement repeats; y grows downwards, hence the minus. The tolerance covers the 0.05
    // steps.
    f.run(10.5, 0.05);
    EXPECT_NEAR(tournoi->position.y, rest - 3, 0.2);
}

// Lives do not run out here, so the count is an infinity sign and the time to the next life a
// dash. Without an advertising service the Pub button is disabled and has no label.
TEST(LivesPopup, FromTheMainMenuItShowsUnlimitedLivesAndBackClosesIt) {
    MenuFixture f;
    f.open("Scenes/MainMenu");
    ASSERT_TRUE(f.tap("SceneRoot/TopMenu/Vie"));
    EXPECT_TRUE(f.shown("SceneRoot/PopupVie"));
    EXPECT_TRUE(f.tree.paused);
    EXPECT_EQ(f.text("SceneRoot/PopupVie/FirstPart/VieValue"), "∞");
    EXPECT_EQ(f.text("SceneRoot/PopupVie/FirstPart/ProchaineVieValue"), "-");
    EXPECT_EQ(f.text("SceneRoot/PopupVie/Header/HeaderLabel"),
              localText(f.tree.root(), "PopupVieHeader"));
    EXPECT_TRUE(f.as<engine::Button>("SceneRoot/PopupVie/Pub")->disabled);
    EXPECT_FALSE(f.shown("SceneRoot/PopupVie/Pub/Label"));
    // The heart has to keep moving although the open popup has paused the tree.
    f.run(3);
    EXPECT_TRUE(
        f.as<engine::AnimationPlayer>("SceneRoot/PopupVie/Animations/HeartMoves")->isPlaying());
    ASSERT_TRUE(f.tap("SceneRoot/PopupVie/Retour"));
    EXPECT_FALSE(f.shown("SceneRoot/PopupVie"));
    EXPECT_FALSE(f.tree.paused);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/MainMenu");
}

}  // namespace
}  // namespace zibs
