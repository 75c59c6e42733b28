/*
 * Drives the achievements screen with no real clock: a fixture fills the saved record, opens the
 * scene, taps nodes by path and reads the labels back. Values go into the record before the scene
 * opens, because the check for new unlocks runs on entry and raises its popups there. Those popups
 * pause the tree, so tests that are after the pages first press Continue until none is left. The
 * second half puts a scripted leaderboard in the scene and emits its signals by hand, so each
 * stage of sign-in and submission can be looked at on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "menus/achievements/AchievementRules.h"
#include "menus/achievements/Succes.h"
#include "services/Services.h"
#include "support/MenuFixture.h"
#include "support/ScriptedLeaderboard.h"

// The achievements screen in virtual time: the entry check and its popups, the pages.
namespace zibs {
namespace {

struct AchievementsScreen : MenuFixture {
    AchievementsScreen() { standIns.insert("Scenes/MainMenu"); }
    Succes& root() { return *as<Succes>("SuccessControl"); }
    std::string popupTitle() { return text("SuccessControl/Delock/Titre"); }
    void continueOn() { tap("SuccessControl/Delock/Continuer"); }
};

// With nothing recorded, the entry check still has to leave two full lists of zeros behind and
// must raise no popup, hence no pause.
TEST(AchievementsScreen, ARecordWithoutStatisticsShowsEverythingLocked) {
    AchievementsScreen f;
    f.open("Scenes/Succes");
    EXPECT_FALSE(f.shown("SuccessControl/Delock"));
    EXPECT_FALSE(f.tree.paused);
    for (const char* key : {"FSuccess", "Success"}) {
        // Asserted rather than expected, so the loop below does not read entries of a list that
        // has the wrong length.
        ASSERT_EQ(f.data().listSize(key), 28) << key;
        for (int i = 0; i < 28; ++i) EXPECT_EQ(f.data().listWhole(key, i), 0);
    }
    // The first achievement is described without a tap, with its progress after the text.
    EXPECT_EQ(f.text("SuccessControl/Succes/Recompenses/Description"),
              localText(f.tree.root(), "Succes1") + " (0/1)");
    // Left from page 0 wraps to page 5, the Expert account page, whose counters must read 0 and
    // not stay blank.
    f.root()._on_Gauche_pressed();
    EXPECT_EQ(f.root().page, 5);
    EXPECT_EQ(f.text("SuccessControl/Compte/Star"), "0");
    EXPECT_EQ(f.text("SuccessControl/Compte/Succes1"), "0");
    EXPECT_EQ(f.text("SuccessControl/Compte/StatGridPanel/PartiesGagnéesToi"), "0");
}

// The record unlocks Normal 1 and 4 and Expert 26, and the popups come in the order 26, 4, 1. The
// tree stays paused until the last one is dismissed.
TEST(AchievementsScreen, UnlocksArePresentedLastFirstAndTheBackButtonIgnoresOnePress) {
    AchievementsScreen f;
    f.data().data["FPartie1"] = 1;           // Normal 1 and 4
    f.data().data["TournoiBestScore"] = 12;  // Expert 26
    f.open("Scenes/Succes");
    EXPECT_TRUE(f.tree.paused);
    // Builds the expected title from the localised text by the screen's own splitting rule, so the
    // test holds no copy of the wording. For 26 the key is "Succes26".
    const auto title = [&](int n) {
        return achievements::popupText(
                   localText(f.tree.root(), ("Succes" + std::to_string(n)).c_str()))
            .title;
    };
    EXPECT_EQ(f.popupTitle(), title(26));
    // The sparkle comes once the chest has sprung out, while the screen stays paused.
    EXPECT_FALSE(f.shown("SuccessControl/Delock/Etincelle"));
    f.run(0.6);
    EXPECT_TRUE(f.shown("SuccessControl/Delock/Etincelle"));
    EXPECT_EQ(f.text("SuccessControl/Delock/Difficulte"), "[Expert]");
    EXPECT_EQ(f.as<engine::Control>("SuccessControl/Delock/Tresor")->texture,
              "image/TresorAnimation3.png");
    // Continue does not close the popup while unlocks are waiting; it refills it with the next
    // one.
    f.continueOn();
    EXPECT_EQ(f.popupTitle(), title(4));
    EXPECT_EQ(f.text("SuccessControl/Delock/Difficulte"), "[Normal]");
    f.continueOn();
    EXPECT_EQ(f.popupTitle(), title(1));
    f.continueOn();
    EXPECT_FALSE(f.shown("SuccessControl/Delock"));
    EXPECT_FALSE(f.tree.paused);
    // Achievement n is stored at index n - 1: Normal 1 and 4 are entries 0 and 3 of FSuccess,
    // Expert 26 is entry 25 of Success.
    EXPECT_EQ(f.data().listWhole("FSuccess", 0), 1);
    EXPECT_EQ(f.data().listWhole("FSuccess", 3), 1);
    EXPECT_EQ(f.data().listWhole("Success", 25), 1);
    // The first press after the popups is swallowed and the screen stays; the second one leaves.
    // Time must advance after each press before the scene path is read, as the change is not made
    // within the tap.
    f.tap("SuccessControl/Control/BackButton");
    f.run(0.1);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/Succes");
    f.tap("SuccessControl/Control/BackButton");
    f.run(0.1);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/MainMenu");
    // Presented once: the next visit opens no popup.
    f.open("Scenes/Succes");
    EXPECT_FALSE(f.shown("SuccessControl/Delock"));
}

// The six pages form a ring, 0 to 5: left from 0 gives 5 and right from 5 gives 0.
TEST(AchievementsScreen, PagesWrapAndAreKeptAcrossVisits) {
    AchievementsScreen f;
    f.open("Scenes/Succes");
    f.tap("SuccessControl/Gauche");
    EXPECT_EQ(f.root().page, 5);
    EXPECT_TRUE(f.shown("SuccessControl/Compte"));
    f.tap("SuccessControl/Droite");
    EXPECT_EQ(f.root().page, 0);
    // A swipe of 25 is too short to turn the page, one of 31 is enough. Negative values move
    // forward.
    f.root()._on_SwipeDetector_swipe(-25);
    EXPECT_EQ(f.root().page, 0);
    // Three swipes in a row turn three pages, 0 to 3, with no time passing between them.
    f.root()._on_SwipeDetector_swipe(-31);
    f.root()._on_SwipeDetector_swipe(-31);
    f.root()._on_SwipeDetector_swipe(-31);
    EXPECT_EQ(f.root().page, 3);
    // Page 3 opens the Expert half, so the header counts from 1/2 again while the difficulty
    // changes.
    EXPECT_EQ(f.text("SuccessControl/Header/Label"), "Succès 1/2");
    EXPECT_EQ(f.text("SuccessControl/Difficulte"), "[Expert]");
    f.open("Scenes/Succes");
    EXPECT_EQ(f.root().page, 3);
    // The page is kept in the settings, which is how a newly built screen finds it again.
    EXPECT_EQ(f.config().page.whole(), 3);
}

TEST(AchievementsScreen, ProgressShowsOnlyWhileThatTracksAchievementIsLocked) {
    AchievementsScreen f;
    // The two tracks are counted apart. Normal has 60 and its achievement 6 is unlocked, while
    // Expert has 7 and shows 7/50 for the same achievement.
    f.data().data["FPartie1"] = 60;  // Normal 6 unlocked
    f.data().data["Partie1"] = 7;
    f.data().data["FTournoiQuart"] = 1;
    // These values unlock achievements, so the popups have to be cleared before the grid can be
    // tapped.
    f.open("Scenes/Succes");
    while (f.shown("SuccessControl/Delock")) f.continueOn();
    const std::string grid = "SuccessControl/Succes/Recompenses/";
    // Assigning page does not redraw anything; Affichage has to follow it.
    f.root().page = 3;
    f.root().Affichage();
    f.tap(grid + "Control6/Success6");
    EXPECT_EQ(f.text(grid + "Description"), localText(f.tree.root(), "Succes6") + " (7/50)");
    f.root().page = 0;
    f.root().Affichage();
    f.tap(grid + "Control6/Success6");
    EXPECT_EQ(f.text(grid + "Description"), localText(f.tree.root(), "Succes6"));
    EXPECT_TRUE(f.shown(grid + "Etincelle"));
    // Turning to page 1 replaces the description before any tap: it is now that of achievement 16,
    // not the one tapped on page 0.
    f.root().page = 1;
    f.root().Affichage();
    EXPECT_EQ(f.text(grid + "Description"), localText(f.tree.root(), "Succes16"));
    // On page 1 button 8 stands for achievement 22. It is still locked at 1 of 3, so the progress
    // is shown and the sparkle that achievement 6 had is hidden.
    f.tap(grid + "Control8/Success8");
    EXPECT_EQ(f.text(grid + "Description"), localText(f.tree.root(), "Succes22") + " (1/3)");
    EXPECT_FALSE(f.shown(grid + "Etincelle"));
}

// Produces pictures for the eye and checks no values itself. The record is filled with different
// numbers so that a counter in the wrong box can be seen.
TEST(AchievementsScreenshot, PagesAndTheUnlockPopup) {
    AchievementsScreen f;
    auto& d = f.data().data;
    d["FPartie1"] = 12;
    d["FPartie2"] = 3;
    d["Partie1"] = 4;
    d["Partie2"] = 9;
    d["Manche1"] = 31;
    d["Manche2"] = 40;
    d["Zibs1"] = 17;
    d["ContreZibs2"] = 6;
    d["TournoiBestScore"] = 42;
    d["FTournoiKickAss"] = {1, 0, 1, 0, 0, 0};
    f.open("Scenes/Succes");
    // Gives the popup some time to animate before its picture is taken.
    f.run(0.3);
    f.screenshot("achievements-unlock");
    while (f.shown("SuccessControl/Delock")) f.continueOn();
    for (int page : {0, 1, 2, 5}) {
        f.root().page = page;
        f.root().Affichage();
        f.run(0.2);
        f.screenshot("achievements-page" + std::to_string(page));
    }
}

}  // namespace
}  // namespace zibs

namespace zibs {
namespace {

// Opens the screen on a chosen account page, ready for the ranking button. The script, the scores
// and the page are all set before the scene opens, since the scene is built from them. The popups
// are closed at the end, because they would leave the tree paused and idle() false.
struct RankingScreen : AchievementsScreen {
    // `present` puts a scripted leaderboard service in place of the desktop's absent one.
    RankingScreen(int page, bool present) {
        if (present) game.loader().registerScript<ScriptedLeaderboard>("Leaderboard");
        // The two tracks get different scores, 1 and 2, so submitting the wrong track's score
        // would show.
        data().data["FTournoiBestScore"] = 1;
        data().data["TournoiBestScore"] = 2;
        config().page = page;
        open("Scenes/Succes");
        while (shown("SuccessControl/Delock")) continueOn();
    }
    ScriptedLeaderboard& board() { return *as<ScriptedLeaderboard>("SuccessControl/Leaderboard"); }
    bool waiting() {
        return tree.paused && shown("SuccessControl/Compte/Shadow") &&
               shown("SuccessControl/Compte/Loading");
    }
    // Not the plain opposite of waiting(): a half-finished state, such as a hidden shadow over a
    // paused tree, fails both.
    bool idle() {
        return !tree.paused && !shown("SuccessControl/Compte/Shadow") &&
               !shown("SuccessControl/Compte/Loading");
    }
};

// With no service to answer, entering the waiting state would pause the screen for good, so the
// tap must leave it idle.
TEST(AchievementsRanking, WithoutAServiceTheButtonDoesNothing) {
    RankingScreen f(5, false);
    ASSERT_TRUE(f.idle());
    f.tap("SuccessControl/Compte/Classement");
    f.run(0.1);
    EXPECT_TRUE(f.idle());
}

// Each account page submits its own track's best score and shows that track's board; a
// failed submission still shows it, a failed sign-in shows nothing.
TEST(AchievementsRanking, SignInSubmitThenShowTheTracksLeaderboard) {
    struct Case {
        int page;
        const char* id;
        long long score;
        bool submissionFails;
    };
    // Page 2 goes with the Normal board and score 1, page 5 with the Expert board and score 2. The
    // second case also takes the failing submission.
    for (const Case& c :
         {Case{2, "zibs_challenge_normal", 1, false}, Case{5, "zibs_challenge_expert", 2, true}}) {
        SCOPED_TRACE(c.page);
        RankingScreen f(c.page, true);
        f.tap("SuccessControl/Compte/Classement");
        EXPECT_EQ(f.board().initialised, 1);
        EXPECT_EQ(f.board().signIns, 1);
        EXPECT_TRUE(f.waiting());
        f.run(0.3);
        if (c.page == 5) f.screenshot("achievements-ranking-wait");
        // The test answers for the service. The score goes out on this signal, not on the tap.
        f.board().signedIn.emit();
        ASSERT_EQ(f.board().submitted.size(), 1u);
        EXPECT_EQ(f.board().submitted[0], (std::pair<std::string, long long>{c.id, c.score}));
        // The screen keeps waiting until the submission is answered, whichever way that goes.
        EXPECT_TRUE(f.waiting());
        if (c.submissionFails)
            f.board().scoreSubmissionFailed.emit();
        else
            f.board().scoreSubmitted.emit();
        EXPECT_EQ(f.board().shown, std::vector<std::string>{c.id});
        EXPECT_TRUE(f.idle());
    }
    // A refused sign-in has to end the wait too, with no score sent and no board shown.
    RankingScreen f(2, true);
    f.tap("SuccessControl/Compte/Classement");
    f.board().signInFailed.emit();
    EXPECT_TRUE(f.idle());
    EXPECT_TRUE(f.board().submitted.empty());
    EXPECT_TRUE(f.board().shown.empty());
}

}  // namespace
}  // namespace zibs
