/*
 * Drives the tutorial's two smaller popups through a fixture that opens the whole screen, taps
 * nodes by path and lets time run. The short lesson popup is checked for its pages, the step it
 * leaves behind and the pause it lifts. The result popup is checked for its sentence, its pictures
 * and the star counter with the ladder behind it. Settings and saved progress are written before
 * the screen is opened.
 */
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "services/Progress.h"
#include "support/MenuFixture.h"
#include "support/TutorialFixture.h"
#include "tutorial/Popup.h"
#include "tutorial/extra/PopupTuto.h"

using namespace zibs;

TEST(ShortLessonPopup, PagesThenClosesAndMovesTheStepLikeTheLessonPopup) {
    struct Case {
        int step;
        int stepAfter;
        bool signPopup;
    };
    // Closing at step 1 or 3 moves on by one, while 2 and 4 stay where they are. Step 5 has a
    // single page here, and its button leads to the choice of a sign.
    for (const Case c : {Case{1, 2, false}, Case{2, 2, false}, Case{3, 4, false}, Case{4, 4, false},
                         Case{5, 5, true}}) {
        TutorialFixture f;
        f.open();
        f.readToEnd();
        auto& p = *f.as<zibs::PopupTuto>("PopupTutoCourt");
        // The step is set by hand after the first lesson is read, so each row starts from the same
        // screen and only the step differs.
        f.table().TutoStep = c.step;
        // Pausing here gives the later check something to prove: closing the popup has to lift the
        // pause.
        f.tree.paused = true;
        p.pop();
        const auto row = zibs::PopupTuto::rowOf(c.step);
        EXPECT_EQ(f.text("PopupTutoCourt/Header/Label"), f.textOf(row.header));
        EXPECT_EQ(f.text("PopupTutoCourt/Texte"), f.textOf(row.page1));
        f.tap("PopupTutoCourt/Continuer");
        if (!c.signPopup) {
            EXPECT_EQ(p.page, 2);
            EXPECT_EQ(f.text("PopupTutoCourt/Texte"), f.textOf(row.page2));
            f.tap("PopupTutoCourt/Continuer");
            EXPECT_FALSE(f.tree.paused) << c.step;
        } else {
            EXPECT_TRUE(f.shown("PopupSigne/Column")) << "the side's sign is chosen";
            // The sign popup takes over, so the game must not start running behind it.
            EXPECT_TRUE(f.tree.paused);
        }
        EXPECT_FALSE(f.shown("PopupTutoCourt"));
        // Back on page 1, or the next opening would start in the middle of a lesson.
        EXPECT_EQ(p.page, 1);
        EXPECT_EQ(f.step(), c.stepAfter);
        // Once the popup of step 3 is closed, the button for making the sign has to be usable.
        if (c.step == 3) {
            EXPECT_FALSE(f.as<engine::Button>("FaireSigne")->disabled);
        }
    }
}

TEST(ShortLessonPopup, QuitLeavesForTheMainMenuAndPraiseSaysWellDone) {
    TutorialFixture f;
    f.open();
    EXPECT_EQ(f.text("PopupTuto3/Label"), f.textOf("TutoMiniPop0"));
    f.as<zibs::PopupTuto>("PopupTutoCourt")->pop();
    f.tap("PopupTutoCourt/Quitter");
    f.run(0.1);
    EXPECT_TRUE(f.onMainMenu());
    EXPECT_FALSE(f.tree.paused);
}

TEST(TutorialResultPopup, SentenceByCallerAndCall) {
    using K = BubbleKind;
    // Text lookup is replaced by the key in angle brackets, so the expected strings show which
    // keys are joined and in what order.
    auto text = [](const std::string& k) { return "<" + k + ">"; };
    struct Case {
        int seat;
        K kind;
        bool right, partnerCZ;
        std::string sentence;
    };
    // Z and DZ put the name of the call between two texts, while CZ has a whole sentence of its
    // own. For a right CZ from seat 1, partnerCZ decides between label 6 and label 7.
    const Case cases[] = {
        {0, K::Z, true, false, "<GamePopupLabel1><Z><GamePopupLabel0>"},
        {2, K::CZ, true, false, "<GamePopupLabel2>"},
        {0, K::DZ, false, false, "<GamePopupLabel3><DZ><GamePopupLabel0>"},
        {0, K::CZ, false, false, "<GamePopupLabel4>"},
        {3, K::Z, true, false, "<GamePopupLabel5><Z><GamePopupLabel0>"},
        {1, K::CZ, true, true, "<GamePopupLabel6>"},
        {1, K::CZ, true, false, "<GamePopupLabel7>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tuto::Popup::sentence(c.seat, c.kind, c.right, c.partnerCZ, text), c.sentence);
}

TEST(TutorialResultPopup, RecapButtonByModeAndAChallengeWinShowsTheFaceBefore) {
    // A new fixture for each mode, because the mode is set before the screen opens.
    for (int tournoi : {0, 1, 2}) {
        TutorialFixture f;
        f.config().tournoi = tournoi;
        f.open();
        EXPECT_EQ(f.node("Popup/RecapButton")->visible(), tournoi != 0) << tournoi;
        EXPECT_FALSE(f.shown("Popup"));
    }
    TutorialFixture f;
    f.config().tournoi = 1;
    // Saved before open, with the step at 4; the popup is then expected to show Eux3 on frame 3,
    // one back from the saved step.
    Progress(f.data()).setChallengeStep(4);
    f.open();
    f.readToEnd();
    f.as<tuto::Popup>("Popup")->pop(0, BubbleKind::Z, true, 5, 2, 4);
    EXPECT_TRUE(f.tree.paused);
    EXPECT_TRUE(f.as<tuto::Popup>("Popup")->fdp);
    EXPECT_EQ(f.text("Popup/Resume"), f.textOf("GamePopupLabel8"));
    auto* eux3 = f.as<engine::Sprite>("Popup/Eux3");
    EXPECT_TRUE(eux3->visible());
    EXPECT_EQ(eux3->frame(), 3);
    EXPECT_EQ(f.as<engine::Sprite>("Popup/ScoreNous")->frame(), 10);
    // The lookup gives null when no such sprite exists, so the card numbers must end before 16.
    EXPECT_EQ(f.as<engine::Sprite>("Popup/Carte16"), nullptr);
    EXPECT_EQ(f.as<engine::Sprite>("Popup/Carte0")->frame(), 0) << "the ace of the first suit";
    f.run(0.5);
    MenuFixture::screenshot("tutorial-result", f.tree);

    // The second screen has no challenge set up and reports a call by seat 1, which brings up the
    // face Eux0 instead.
    TutorialFixture g;
    g.open();
    g.readToEnd();
    g.as<tuto::Popup>("Popup")->pop(1, BubbleKind::CZ, true, 1, 3, 2);
    EXPECT_TRUE(g.node("Popup/Eux0")->visible());
    EXPECT_EQ(g.as<engine::Sprite>("Popup/Eux0/BoucheEux")->frame(), 0);
    EXPECT_EQ(g.as<engine::Sprite>("Popup/Eux0/SourcilEux2")->position.x, 651);
    g.run(0.5);
    MenuFixture::screenshot("tutorial-result-behind", g.tree);
}

TEST(TutorialResultPopup, AChallengeWinFliesItsStarsIntoThePopupsCounterAndOpensTheLadder) {
    TutorialFixture f;
    f.config().tournoi = 1;
    Progress(f.data()).setChallengeStep(4);
    // 20 is the score with this match already counted, so the counter has to start at 20 - 9 = 11.
    Progress(f.data()).setChallengeScore(20);
    f.open();
    f.readToEnd();
    f.as<tuto::Popup>("Popup")->pop(0, BubbleKind::Z, true, 5, 2, 4);
    EXPECT_EQ(f.text("Popup/Etoile/Label"), "11") << "the score before this match's 3 x 3";
    // The count climbs over time: 1.5 s after opening it must be strictly between 11 and 20, and
    // after 4.5 s in all it must rest on 20.
    f.run(1.5);
    const int counting = std::stoi(f.text("Popup/Etoile/Label"));
    EXPECT_GT(counting, 11);
    EXPECT_LT(counting, 20);
    f.run(3);
    EXPECT_EQ(f.text("Popup/Etoile/Label"), "20");

    // The checks below mean nothing if the tap does not land, so a miss ends the test.
    ASSERT_TRUE(f.tap("Popup/RecapButton"));
    EXPECT_TRUE(f.shown("PopupRecap"));
    EXPECT_FALSE(f.shown("Popup/Opacity"));
    EXPECT_EQ(f.node("Popup")->pauseMode, engine::PauseMode::Stop)
        << "the popup takes no taps under the ladder";
    MenuFixture::screenshot("tutorial-result-recap", f.tree);
    // Going back has to undo both changes, the hidden layer and the stopped input, or the result
    // popup could not be used again.
    ASSERT_TRUE(f.tap("PopupRecap/Retour"));
    EXPECT_FALSE(f.shown("PopupRecap"));
    EXPECT_TRUE(f.shown("Popup/Opacity"));
    EXPECT_EQ(f.node("Popup")->pauseMode, engine::PauseMode::Process);
}
