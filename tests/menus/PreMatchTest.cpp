/*
 * Drives the whole pre-match screen through taps, drags and time, and checks what it shows, what
 * it writes to the record and which scene it leads to. Tests fill the record first, then call
 * open(mode) with 0 for training, 1 for challenges or 2 for adventure, since the screen chooses
 * its first view from the record at that point. "Fleche" goes back and "Fleche2" forward. The view
 * strings read "oui" for the outer view (map, list or recap) and "plus" once a level or step is
 * shown. Scene changes take effect when the tree next advances.
 */
#include "menus/prematch/PreMatch.h"

#include <gtest/gtest.h>

#include "engine/AnimationPlayer.h"
#include "engine/Control.h"
#include "menus/choosers/Swipe.h"
#include "menus/progress/Progression.h"
#include "services/Audio.h"
#include "support/PreMatchFixture.h"
#include "table/round/GameTable.h"

namespace zibs {
namespace {

using List = std::vector<int>;

class PreMatchTest : public ::testing::Test, public PreMatchFixture {
  protected:
    std::string t(const std::string& key) { return localText(tree.root(), key); }
    // Presses play and lets the screen change.
    void play() {
        // Tapping play merely requests the new scene; the short advance makes the change happen. A
        // failed assertion here leaves this helper but not the calling test.
        ASSERT_TRUE(tap("Button/BackButton"));
        tree.advance(0.01);
    }
    // Checks the choice handed over to the table: the opponent pair goes through the
    // configuration, the table variant through the record.
    void expectTable(int pair, int variant) {
        EXPECT_EQ(tree.currentScenePath(), "Scenes/GameTable");
        EXPECT_EQ(config().adversaire.whole(), pair);
        EXPECT_EQ(whole("CurrentMode"), variant);
    }
    // Skips hidden tiles, so the result's size tells how many levels a page offers: three for the
    // tutorial, ten for a world.
    std::vector<std::string> tileCaptions() {
        std::vector<std::string> out;
        for (int i = 0; i < 10; ++i)
            if (shown("AventureScreen/Control" + std::to_string(i)))
                out.push_back(text("AventureScreen/Control" + std::to_string(i) + "/Head/Label"));
        return out;
    }
};

// Tutorial levels are -3, -2 and -1, on page -1. Nothing lies before that page, hence no left
// arrow, and the map has no play button because no level has been chosen yet.
TEST_F(PreMatchTest, AFreshAdventureOpensOnTheTutorialPage) {
    open(2);
    EXPECT_EQ(screen().PageAventure, -1);
    EXPECT_EQ(tileCaptions(), (std::vector<std::string>{"Tut.1", "Tut.2", "Tut.3"}));
    EXPECT_EQ(frame("AventureScreen/Control0/Persos"), 8);
    EXPECT_EQ(frame("AventureScreen/Control1/Persos"), 0);
    EXPECT_EQ(frame("AventureScreen/Control2/Persos"), 11);
    EXPECT_FALSE(shown("Fleche"));
    EXPECT_TRUE(shown("Fleche2"));
    EXPECT_FALSE(shown("Button/BackButton"));
    EXPECT_FALSE(shown("Button/AbandonnerButton"));
    EXPECT_EQ(text("Header/HeaderLabel"), t("ModeName-1"));
}

// Level 13 sits on page 1 as tile 3, ten levels to a world. Captions count from one, so the page's
// first tile, level 10, reads 11.
TEST_F(PreMatchTest, TheMapOpensOnTheWorldOfTheLevelToPlay) {
    set("AventureFirstrealGame", true);
    set("AventureLevelMax", 13);
    set("AventureStars1", List{4, 2, 5, 0, 0, 0, 0, 0, 0, 0});
    open(2);
    EXPECT_EQ(screen().PageAventure, 1);
    EXPECT_EQ(tileCaptions().front(), t("Niveau") + " 11");
    EXPECT_EQ(tileCaptions().size(), 10u);
    // Won levels show their stars, the current one its figure, the rest a lock.
    EXPECT_TRUE(shown("AventureScreen/Control0/Etoile5"));
    // Tile 1 was won with 2 stars: star 2 is lit and star 3 greyed, though both are shown. Tile 3
    // is the level to play and has no stars at all.
    EXPECT_EQ(node("AventureScreen/Control1/Etoile3")->modulate, engine::Color::fromHex("565050"));
    EXPECT_EQ(node("AventureScreen/Control1/Etoile2")->modulate, engine::Color::white());
    EXPECT_FALSE(shown("AventureScreen/Control3/Etoile1"));
    EXPECT_TRUE(shown("AventureScreen/Control3/Persos"));
    EXPECT_TRUE(shown("AventureScreen/Control4/Lock"));
    EXPECT_FALSE(shown("AventureScreen/Control4/Persos"));
    EXPECT_EQ(node("AventureScreen/Control4/Case")->modulate, engine::Color::fromHex("9d8585"));
    // Fails only if the tap lands and also opens the details; a tap the locked tile doesn't take
    // is fine.
    EXPECT_FALSE(tap("AventureScreen/Control4/Case/Button") && screen().AventureScreen == "plus");
    auto* pulse = dynamic_cast<engine::AnimationPlayer*>(node("Animations"));
    // Let it run for a while: the pulse must repeat rather than stop after one beat, and must
    // really change the tile's scale.
    run(2);
    EXPECT_TRUE(pulse->isPlaying());
    EXPECT_NE(node("AventureScreen/Control3/Case")->scale.x, 0.3);
    // The pulse stays on its own world.
    tap("Fleche");
    EXPECT_EQ(screen().PageAventure, 0);
    EXPECT_FALSE(pulse->isPlaying());
    EXPECT_EQ(text("Header/HeaderLabel"), t("ModeName0"));
}

// With all 30 levels won, 30 / 10 would give page 3, which doesn't exist, so the map stays on page
// 2. No level is left to play and nothing pulses.
TEST_F(PreMatchTest, EveryLevelWonOpensTheLastWorldWithoutAPulse) {
    set("AventureFirstrealGame", true);
    set("AventureLevelMax", 30);
    open(2);
    EXPECT_EQ(screen().PageAventure, 2);
    EXPECT_FALSE(dynamic_cast<engine::AnimationPlayer*>(node("Animations"))->isPlaying());
    EXPECT_FALSE(shown("Fleche2"));
    // Tile 9 of page 2 is level 29, captioned 30. It is the last one, so even though it is won
    // there is no arrow onwards.
    tap("AventureScreen/Control9/Case/Button");
    EXPECT_EQ(text("Header/HeaderLabel"), t("Niveau") + " 30");
    EXPECT_TRUE(shown("EtoilesAventure"));
    EXPECT_FALSE(shown("Fleche2"));
}

// The arrows treat tutorial and worlds as one row of levels from -3 to 29. Each crossing has to
// move the page along with the level, or Back would open the wrong map.
TEST_F(PreMatchTest, LevelDetailsWalkAcrossTutorialAndWorlds) {
    set("AventureLevelMax", 10);
    open(2);
    // The third tile of page -1 is level -3 + 2 = -1.
    tap("AventureScreen/Control2/Case/Button");
    EXPECT_EQ(whole("AventureLevelNow"), -1);
    EXPECT_EQ(text("Header/HeaderLabel"), "Tut.3");
    EXPECT_EQ(whole("CurrentMode"), -1);
    tap("Fleche2");
    EXPECT_EQ(whole("AventureLevelNow"), 0);
    EXPECT_EQ(screen().PageAventure, 0);
    EXPECT_EQ(text("Header/HeaderLabel"), t("Niveau") + " 1");
    tap("Fleche");
    EXPECT_EQ(whole("AventureLevelNow"), -1);
    EXPECT_EQ(screen().PageAventure, -1);
    // From the last level of world 0 into world 1: its variant, pair and room.
    set("AventureLevelNow", 9);
    // Jumps straight to level 9 without tapping there. Level and page are set together because
    // they must agree: level 9 belongs to page 0.
    screen().PageAventure = 0;
    screen().choosers().AventureLevelDetails();
    tap("Fleche2");
    EXPECT_EQ(whole("AventureLevelNow"), 10);
    // Level 10 is the first of world 1, so page, variant and background picture all change with
    // this one step.
    EXPECT_EQ(screen().PageAventure, 1);
    EXPECT_EQ(whole("CurrentMode"), 1);
    EXPECT_EQ(frame("Details/Personnage"), 8);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(node("Fond"))->texture, "image/Fond1.png");
    // The current level: no stars, no way past it.
    EXPECT_FALSE(shown("EtoilesAventure"));
    EXPECT_FALSE(shown("Fleche2"));
    // Back opens the map on the world of the level last shown, once a real game was played.
    set("AventureFirstrealGame", true);
    // Without a real game played, the adventure opened on the tutorial page earlier in this test;
    // the flag set above lets Back land on world 1.
    tap("Button/MenuButton");
    EXPECT_EQ(screen().AventureScreen, "oui");
    EXPECT_EQ(screen().PageAventure, 1);
    EXPECT_TRUE(shown("AventureScreen"));
    EXPECT_FALSE(shown("Details"));
}

TEST_F(PreMatchTest, PlayOpensTheTableWithTheChosenPairAndVariant) {
    set("AventureFirstrealGame", true);
    set("AventureLevelMax", 13);
    open(2);
    tap("AventureScreen/Control1/Case/Button");
    // Tile 1 of world 1 is level 11, which meets pair 10 on variant 1.
    play();
    expectTable(10, 1);
    EXPECT_EQ(whole("AventureLevelNow"), 11);

    set("AventureLevelMax", 10);
    open(1);
    tap("ChallengeScreen/Challenge0/Button");
    EXPECT_EQ(text("Details/Nom"), t("PreMatchName8"));
    EXPECT_EQ(text("Details/Description"), t("PreMatchDesc8"));
    EXPECT_EQ(node("Details/Personnage")->modulate, engine::Color::white());
    tap("Fleche2");
    EXPECT_EQ(node("Details/Personnage")->modulate, engine::Color::black());
    EXPECT_EQ(text("Details/Nom"), "");
    // The view looks ahead at step 2, shown as a nameless silhouette, but the step to play is
    // still 1. Play has to open that one, against pair 8, and not the step on view.
    play();
    expectTable(8, 0);

    open(0);
    tap("Fleche");
    tap("Fleche");
    EXPECT_EQ(screen().CurrentStep, 13);
    EXPECT_FALSE(shown("Button/BackButton"));
    // The list wraps at 14, so five steps on from 13 go 14, 0, 1, 2, 3. Entry 3 is pair 0: a place
    // in this list is not a pair number.
    for (int k = 0; k < 5; ++k) tap("Fleche2");
    EXPECT_EQ(screen().CurrentStep, 3);
    play();
    expectTable(0, 0);
    EXPECT_EQ(whole("AdversaireTraining"), 0);
}

// In a challenge CurrentStep counts from 1, unlike the training list, which starts at 0. The recap
// and the step view are two stages of one screen, so play must be pressed twice to reach the
// table.
TEST_F(PreMatchTest, TheChallengeRecapShowsTheStepThenPlaysTheStepToPlay) {
    set("AventureLevelMax", 20);
    set("CurrentChallenge", 1);
    set("TournoiStep", 3);
    set("TournoiCurrentScore", 7);
    set("ChallengeScore1", List{5, 5, 2, 0, 0, 0});
    set("ChallengeScore2", List{2, 4, 1, 0, 0, 0});
    open(1);
    EXPECT_EQ(screen().RecapScreen, "oui");
    EXPECT_TRUE(shown("PopupRecap"));
    EXPECT_TRUE(shown("Button/AbandonnerButton"));
    EXPECT_EQ(text("Button/BackButton/Label"), t("PreMatchButton4"));
    EXPECT_EQ(whole("ChallengeBestScore"), 0);  // a list: see below
    // Opening the recap is enough to raise challenge 1's best score from nothing to the running
    // score of 7.
    EXPECT_EQ(data().listWhole("ChallengeBestScore", 1), 7);
    play();
    // The first press moves from the recap to step 3 and stays in the same scene.
    EXPECT_EQ(tree.currentScenePath(), "Scenes/PreMatch");
    EXPECT_EQ(screen().RecapScreen, "plus");
    EXPECT_EQ(text("Header/HeaderLabel"), t("PreMatchHeader3"));
    EXPECT_FALSE(shown("PopupRecap"));
    tap("Fleche");
    // Step 2 was won 5-4, so it shows its opponent as beaten, without the description.
    EXPECT_EQ(screen().CurrentStep, 2);
    EXPECT_TRUE(shown("Details/Defeat"));
    EXPECT_EQ(text("Details/Description"), "");
    // Back returns to the recap; play again goes through the step to the table.
    tap("Button/MenuButton");
    EXPECT_EQ(screen().RecapScreen, "oui");
    EXPECT_FALSE(shown("Details"));
    play();
    tap("Fleche2");
    tap("Fleche2");
    EXPECT_EQ(screen().CurrentStep, 5);
    // Browsing to step 5 must not skip ahead: the table gets pair 12, the opponent of step 3, with
    // variant 1 for challenge 1.
    play();
    expectTable(12, 1);
}

// Level 10 opens challenge 0. Challenge 1 comes next and is shown blacked out with the level it
// needs, 20, while challenge 2 is not listed at all.
TEST_F(PreMatchTest, TheChallengeListShowsTheNextToUnlockAsSilhouettes) {
    set("AventureLevelMax", 10);
    set("ChallengeBestScore", List{23, 0, 0});
    set("ChallengeBestTour", List{4, 0, 0});
    open(1);
    EXPECT_TRUE(shown("ChallengeScreen/Challenge0"));
    EXPECT_TRUE(shown("ChallengeScreen/Challenge1"));
    EXPECT_FALSE(shown("ChallengeScreen/Challenge2"));
    EXPECT_EQ(text("ChallengeScreen/Challenge0/Control/Star/Label"), "23");
    EXPECT_EQ(frame("ChallengeScreen/Challenge0/Control/Trophée"), 2);
    EXPECT_EQ(text("ChallengeScreen/Challenge1/Mode/Label"), "-");
    EXPECT_EQ(frame("ChallengeScreen/Challenge1/Control/Personnage1"), 7);
    EXPECT_EQ(node("ChallengeScreen/Challenge1/Control/Personnage1")->modulate,
              engine::Color::black());
    EXPECT_FALSE(shown("ChallengeScreen/Challenge1/Control/Trophée"));
    // Nothing is chosen yet on the list, so there is neither a way to browse nor a match to start.
    EXPECT_FALSE(shown("Fleche") || shown("Fleche2") || shown("Button/BackButton"));

    tap("ChallengeScreen/Challenge1/Button");
    EXPECT_TRUE(shown("PopupChallenge"));
    // The popup pauses the tree, so its own button must still answer during a pause and lift it
    // again, or the player would be stuck.
    EXPECT_TRUE(tree.paused);
    EXPECT_EQ(text("PopupChallenge/Panel/Label"), t("PopUpChallenge") + "20!");
    tap("PopupChallenge/Oui");
    EXPECT_FALSE(tree.paused);
    EXPECT_FALSE(shown("PopupChallenge"));
    EXPECT_EQ(screen().ChallengeScreen, "oui");

    tap("ChallengeScreen/Challenge0/Button");
    EXPECT_EQ(screen().ChallengeScreen, "plus");
    // The first step has nothing before it. Unlike the training list, the steps of a challenge
    // don't wrap.
    EXPECT_FALSE(shown("Fleche"));
    tap("Button/MenuButton");
    EXPECT_EQ(screen().ChallengeScreen, "oui");
    EXPECT_EQ(text("Header/HeaderLabel"), t("PreMatchHeaderChallenges"));
    EXPECT_FALSE(shown("Details") || shown("Button/BackButton"));
}

// Going left from entry 0 wraps to 14 and right from there returns to 0. A locked opponent hides
// its name and the play button, and names the level to reach, here 10.
TEST_F(PreMatchTest, TheTrainingListWrapsAndNamesTheLevelToReach) {
    open(0);
    EXPECT_EQ(frame("Details/Personnage"), 8);
    EXPECT_TRUE(shown("Button/BackButton"));
    tap("Fleche");
    EXPECT_EQ(screen().CurrentStep, 14);
    EXPECT_EQ(text("Details/Nom"), "?????");
    EXPECT_EQ(text("Details/Description"), t("PreMatchUnknownDesc") + "10!");
    EXPECT_TRUE(shown("Details/Inconnu"));
    EXPECT_FALSE(shown("Button/BackButton"));
    EXPECT_EQ(node("Details/Personnage")->modulate, engine::Color::black());
    tap("Fleche2");
    EXPECT_EQ(screen().CurrentStep, 0);
    EXPECT_EQ(text("Details/Nom"), t("PreMatchName8"));
}

TEST_F(PreMatchTest, ATrainingMatchInProgressGoesOnAgainstItsOwnPair) {
    // Left at 2-1 against pair 12, an Adventure level played meanwhile.
    set("TrainingScore1", 2);
    set("TrainingScore2", 1);
    set("AdversaireTraining", 12);
    // Stands for what the Adventure match left behind. Play must replace it with the pair stored
    // for training, otherwise the 2-1 would go on against pair 3.
    config().adversaire = 3;
    open(0);
    EXPECT_TRUE(shown("PopupRecap"));
    EXPECT_TRUE(shown("Opacity"));
    EXPECT_EQ(text("Button/BackButton/Label"), t("PreMatchButton4"));
    play();
    expectTable(12, 0);
}

TEST_F(PreMatchTest, GivingUpAsksFirstThenOpensTheScreenAfresh) {
    set("AventureLevelMax", 10);
    set("TournoiStep", 3);
    set("TournoiCurrentScore", 9);
    set("ChallengeScore1", List{5, 5, 1, 0, 0, 0});
    set("ChallengeScore2", List{3, 4, 2, 0, 0, 0});
    set("ChallengeBestTour", List{2, 0, 0});
    open(1);
    tap("Button/AbandonnerButton");
    EXPECT_TRUE(tree.paused);
    EXPECT_EQ(text("Popup/Panel/Label"), t("PreMatchGiveUp"));
    // Refusing closes the popup and lifts the pause, with the challenge still at step 3.
    tap("Popup/Non");
    EXPECT_FALSE(tree.paused);
    EXPECT_EQ(whole("TournoiStep"), 3);
    tap("Button/AbandonnerButton");
    tap("Popup/Oui");
    // The screen is opened afresh on the next advance, so the checks below see the new one.
    tree.advance(0.01);
    EXPECT_FALSE(tree.paused);
    EXPECT_EQ(screen().ChallengeScreen, "oui");
    EXPECT_EQ(whole("TournoiStep"), 1);
    EXPECT_EQ(whole("TournoiCurrentScore"), 0);
    // Giving up clears the step and the running score but keeps the results first: the 9 points
    // become the best score, and reaching step 3 beats the stored 2.
    EXPECT_EQ(data().listWhole("ChallengeBestScore", 0), 9);
    EXPECT_EQ(data().listWhole("ChallengeBestTour", 0), 3);

    // The other two modes share the button but each has its own question and its own pair of
    // scores to reset.
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        std::string key = mode == 0 ? "Training" : "Aventure";
        set(key + "Score1", 3);
        set(key + "Score2", 1);
        open(mode);
        tap("Button/AbandonnerButton");
        EXPECT_EQ(text("Popup/Panel/Label"), t(mode == 0 ? "PreMatchGiveUp2" : "PreMatchGiveUp3"));
        tap("Popup/Oui");
        tree.advance(0.01);
        EXPECT_EQ(whole(key + "Score1"), 0);
        EXPECT_FALSE(shown("PopupRecap"));
    }
}

// No advance between the taps, so the change to the main menu is still pending when the later ones
// arrive. They must not replace it, or a hasty second tap would send the player to the table.
TEST_F(PreMatchTest, BackLeavesForTheMainMenuOnce) {
    open(0);
    tap("Button/MenuButton");
    tap("Button/MenuButton");
    tap("Button/BackButton");
    EXPECT_TRUE(screen().loadingScene);
    EXPECT_EQ(config().adversaire.whole(), 8);              // play still stores its choice...
    EXPECT_EQ(tree.currentScenePath(), "Scenes/PreMatch");  // ...but the first request holds
}

TEST_F(PreMatchTest, TheTopBarFollowsTheView) {
    set("AventureLevelMax", 10);
    set("AventureStars0", List{5, 3, 1, 4, 2, 5, 0, 3, 2, 1});
    set("ChallengeBestScore", List{23, 4, 0});
    open(0);
    EXPECT_FALSE(shown("TopMenu/Etoile") || shown("TopMenu/Etoile2"));
    open(2);
    EXPECT_TRUE(shown("TopMenu/Etoile"));
    // The sum of the ten star values in the list: 5+3+1+4+2+5+0+3+2+1.
    EXPECT_EQ(text("TopMenu/Etoile/Label"), "26");
    EXPECT_FALSE(shown("TopMenu/Etoile2"));
    open(1);
    EXPECT_FALSE(shown("TopMenu/Etoile"));
    // The best scores of the three challenges added up, 23 + 4 + 0.
    EXPECT_EQ(text("TopMenu/Etoile2/Label"), "27");
    EXPECT_EQ(node("TopMenu/Etoile2")->position.x, 324 - 140);
    // The challenge's steps show the star counter too, beside the challenge counter.
    tap("ChallengeScreen/Challenge0/Button");
    EXPECT_TRUE(shown("TopMenu/Etoile"));
    EXPECT_EQ(text("TopMenu/Etoile/Label"), "-");
    EXPECT_EQ(text("TopMenu/Etoile2/Label"), "27");
    auto* points = dynamic_cast<engine::Control*>(node("TopMenu/Etoile2"));
    ASSERT_NE(points, nullptr);
    // The star counter has to start at or beyond the other one's right edge, or the two would
    // overlap.
    EXPECT_GE(node("TopMenu/Etoile")->position.x, points->position.x + points->size.x);
    tap("Button/MenuButton");
    EXPECT_FALSE(shown("TopMenu/Etoile"));
    EXPECT_EQ(text("TopMenu/Etoile2/Label"), "27");
    // A challenge in progress: the running score on both, the star counter's "-" until a
    // step is won.
    struct Case {
        int step, score;
        const char* stars;
    };
    set("ChallengeScore1", List{2, 0, 0, 0, 0, 0});
    // At step 1 the record's 2 goals are enough for the challenge to count as in progress,
    // although the running score is 0. That zero reads "0" on one counter and "-" on the other.
    for (Case c : {Case{1, 0, "-"}, Case{2, 8, "8"}, Case{3, 7, "7"}}) {
        SCOPED_TRACE(c.step);
        set("TournoiStep", c.step);
        set("TournoiCurrentScore", c.score);
        open(1);
        EXPECT_EQ(text("TopMenu/Etoile2/Label"), std::to_string(c.score));
        EXPECT_TRUE(shown("TopMenu/Etoile"));
        EXPECT_EQ(text("TopMenu/Etoile/Label"), c.stars);
        // Works out to 354: the challenge counter's place at 184, plus 170.
        EXPECT_GE(node("TopMenu/Etoile")->position.x, 324 - 140 + 170);
    }
    // The heart beats here, and opens the lives popup, whose Back comes back here.
    run(2);
    EXPECT_TRUE(
        dynamic_cast<engine::AnimationPlayer*>(node("TopMenu/Animations/Coeur"))->isPlaying());
    tap("TopMenu/Vie");
    EXPECT_TRUE(shown("PopupVie"));
    EXPECT_TRUE(tree.paused);
    tap("PopupVie/Retour");
    EXPECT_FALSE(shown("PopupVie"));
    EXPECT_FALSE(tree.paused);
}

// What a finished challenge leaves in the record must not reach the next table.
TEST_F(PreMatchTest, TheNextChallengeTableStartsAtNilAfterAWonOrLostChallenge) {
    // Both records look finished but still hold old scores. With six steps, a won final leaves the
    // step at 7, past the end of the lists; a defeat leaves it at 1, where a 5-1 is still stored.
    struct Case {
        const char* what;
        int step;
        List score1, score2;
    };
    const Case cases[] = {
        {"won final", 7, {5, 5, 5, 5, 5, 5}, {1, 2, 0, 3, 4, 2}},
        {"lost at step 4", 1, {5, 5, 5, 3, 0, 0}, {1, 2, 0, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set("AventureLevelMax", 10);
        set("TournoiStep", c.step);
        set("ChallengeScore1", c.score1);
        set("ChallengeScore2", c.score2);
        open(1);
        tap("ChallengeScreen/Challenge0/Button");
        // Capture starts before play so that messages printed while the table is being built are
        // caught as well as those from the score calls.
        testing::internal::CaptureStdout();
        play();
        auto* table = tree.root().findAs<GameTable>("/root/SceneRoot");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->ReadScore(1), 0);
        EXPECT_EQ(table->ReadScore(2), 0);
        table->WriteScore(1, 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout().find("no entry"), std::string::npos);
        // The write took side 1 from 0 to 1 in the slot of step 1. Starting from the stale 5 or
        // from step 7, it could not end up here.
        EXPECT_EQ(data().listWhole("ChallengeScore1", 0), 1);
    }
}

TEST_F(PreMatchTest, TheMenuMusicTakesOverFromTheTable) {
    Audio& a = audio(tree.root());
    a.play("Musique");
    open(0);
    // Gives the change of music time to finish before checking that just one of the two still
    // plays.
    run(6);
    EXPECT_FALSE(a.isPlaying("Musique"));
    EXPECT_TRUE(a.isPlaying("MusiqueMenu"));
    a.player("MusiqueMenu")->stop();
    open(2);
    // Stopped by hand above, so opening another view has to start it again.
    EXPECT_TRUE(a.isPlaying("MusiqueMenu"));
}

// Many seeded random taps and drags on every view: the screen never breaks, never holds
// a paused screen without a popup to close, and the record stays in range.
TEST_F(PreMatchTest, RandomTapsAndDragsKeepTheScreenWhole) {
    // The fixed seed makes each run repeat the same gestures, so the step number in a failure
    // leads back to the same moment.
    engine::Random dice(5);
    set("AventureLevelMax", 13);
    set("AventureFirstrealGame", true);
    int opened = 0;
    for (int step = 0; step < 6000; ++step) {
        // Play and Back both leave the screen, so it is opened again each time, in a mode and
        // state drawn afresh.
        if (tree.currentScenePath() != "Scenes/PreMatch") {
            // Each new visit finds a different state: a match in progress now and then.
            if (dice.whole(0, 3) == 0) set("TrainingScore1", dice.whole(1, 5));
            if (dice.whole(0, 3) == 0) set("TournoiStep", dice.whole(1, 8));
            if (dice.whole(0, 3) == 0) set("AventureScore2", dice.whole(0, 6));
            open(dice.whole(0, 3));
            ++opened;
        }
        engine::Vec2 at{double(dice.whole(0, 1024)), double(dice.whole(0, 600))};
        if (dice.whole(0, 3) == 0)
            drag(at, at + engine::Vec2{double(dice.whole(-200, 200)), double(dice.whole(-40, 40))});
        else
            tree.tapAt(at);
        // Lets pending scene changes and animations move on between gestures, so that some of them
        // land in the middle of one.
        tree.advance(0.05);
        ASSERT_NE(tree.currentScene(), nullptr);
        // A paused tree with no popup on show would leave the player nothing to press, so this
        // state must not occur.
        if (tree.paused && tree.currentScenePath() == "Scenes/PreMatch") {
            bool popupOpen = false;
            for (const char* p :
                 {"Popup", "PopupChallenge", "PopupMode", "PopupVie", "PopupRecap", "Message"})
                popupOpen |= shown(p);
            ASSERT_TRUE(popupOpen) << "paused with nothing to close, step " << step;
        }
        int level = whole("AventureLevelNow");
        // Three tutorial levels, -3 to -1, and thirty in the worlds, 0 to 29. The challenge step
        // may reach 7, one past the sixth, after a won final.
        ASSERT_TRUE(level >= -3 && level <= 29) << level;
        ASSERT_GE(whole("TournoiStep"), 1);
        ASSERT_LE(whole("TournoiStep"), 7);
        ASSERT_LE(whole("AventureScore2"), 5);
    }
    // Proves that the gestures really led out of the screen many times; a screen that ignored
    // every tap would pass all the other checks.
    EXPECT_GT(opened, 20);
    EXPECT_TRUE(data().loadData().is_object());
}

// The result's x is the whole horizontal distance when the gesture passes and 0 when it doesn't. A
// move of 18 is too short and one of 30 is enough; a straight vertical one never counts, however
// long.
TEST(SwipeDirection, OnlyQuickHorizontalGesturesPass) {
    struct Case {
        engine::Vec2 to;
        double dx;
    };
    const double slope = 1.3;
    const Case cases[] = {
        {{-30, 0}, -30}, {{30, 0}, 30}, {{18, 0}, 0},
        {{-18, 0}, 0},   {{0, 60}, 0},  {{-30, 10}, -30},  // about 18 degrees passes
        {{-52, 30}, 0},                                    // 30 degrees is too diagonal
        {{0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        // Starting away from the origin shows that the result depends on the movement and not on
        // the place.
        EXPECT_EQ(Swipe::direction({500, 300}, engine::Vec2{500, 300} + c.to, slope).x, c.dx);
    }
    // A detector set looser lets the 30-degree gesture through.
    EXPECT_EQ(Swipe::direction({0, 0}, {-52, 30}, 1.5).x, -52);
}

TEST_F(PreMatchTest, MouseSwipesMoveThroughTheTrainingList) {
    open(0);
    const engine::Vec2 on{700, 420};  // over the description: no button there
    drag(on, on + engine::Vec2{-30, 0});
    // Dragging left moves forward, as the right arrow does.
    EXPECT_EQ(screen().CurrentStep, 1);
    drag(on, on + engine::Vec2{40, 0});
    drag(on, on + engine::Vec2{40, 0});
    // From 1, two drags to the right go to 0 and then wrap to 14.
    EXPECT_EQ(screen().CurrentStep, 14);
    drag(on, on + engine::Vec2{-18, 0});
    drag(on, on + engine::Vec2{-52, -30});
    // Neither counts: the first is too short, the second about 30 degrees off the horizontal.
    EXPECT_EQ(screen().CurrentStep, 14);
    // Held past the time-out: nothing.
    drag(on, on + engine::Vec2{-80, 0}, 0.8);
    EXPECT_EQ(screen().CurrentStep, 14);
    // A press on a button belongs to the button.
    drag({900, 110}, {700, 110});
    EXPECT_EQ(screen().CurrentStep, 14);
    // Releasing 200 away from the button doesn't press it either, so the drag has no effect at
    // all.
    EXPECT_FALSE(shown("PopupMode"));
    // No swipe while a popup holds the screen.
    tap("Mode");
    drag(on, on + engine::Vec2{-60, 0});
    // The same drag over a free screen would have wrapped from 14 to 0.
    EXPECT_EQ(screen().CurrentStep, 14);
}

// The map's pages don't wrap. On page 2 there is no right arrow and on page -1 no left one, so the
// third drag left and the fourth drag right change nothing.
TEST_F(PreMatchTest, SwipesNeedTheArrowOfTheirWay) {
    set("AventureFirstrealGame", true);
    open(2);
    ASSERT_EQ(screen().PageAventure, 0);
    const engine::Vec2 on{512, 500};
    drag(on, on + engine::Vec2{-100, 0});
    EXPECT_EQ(screen().PageAventure, 1);
    drag(on, on + engine::Vec2{-100, 0});
    drag(on, on + engine::Vec2{-100, 0});
    EXPECT_EQ(screen().PageAventure, 2);
    drag(on, on + engine::Vec2{100, 0});
    drag(on, on + engine::Vec2{100, 0});
    drag(on, on + engine::Vec2{100, 0});
    drag(on, on + engine::Vec2{100, 0});
    EXPECT_EQ(screen().PageAventure, -1);
}

// A first visit of each mode opens on its message, which pauses the screen until it is read.
TEST_F(PreMatchTest, AFirstVisitOfAModeOpensOnItsMessage) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        set("MessageTab", nlohmann::ordered_json::array({1, 1, 1, 0, 3, 2, 2, 2}));
        // The table is written again before each visit, so every mode starts from the same values,
        // whatever the visit before stored.
        open(mode);
        EXPECT_TRUE(shown("Message"));
        EXPECT_TRUE(tree.paused);
    }
}

}  // namespace
}  // namespace zibs
