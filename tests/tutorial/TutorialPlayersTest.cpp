#include <gtest/gtest.h>

#include "engine/AnimationPlayer.h"
#include "engine/AudioPlayer.h"
#include "engine/Sprite.h"
#include "services/ConfigManager.h"
#include "support/TutorialFixture.h"
#include "tutorial/TutorialPlayerTable.h"

using namespace zibs;

namespace {

// Runs `seconds` of play and counts the steps in which a seat's sign animation started.
int signsShown(TutorialFixture& f, const std::string& controller, double seconds) {
    auto* c = f.as<engine::AnimationPlayer>("Animations/" + controller);
    int shown = 0;
    bool was = false;
    for (double t = 0; t < seconds; t += 0.05) {
        f.tree.advance(0.05);
        const bool now = c->isPlaying() && c->currentAnimation().rfind("Signe", 0) == 0;
        if (now && !was) ++shown;
        was = now;
    }
    return shown;
}

// The last lesson with the round started, the opponents holding no four of a kind.
void lastLesson(TutorialFixture& f, int level) {
    f.open();
    f.readToEnd();
    f.table().TutoStep = 9;
    f.popup().pop();
    f.tap(level == 2 ? "PopupTuto/Difficile" : "PopupTuto/Normal");
    f.readToEnd();
    f.dealt();
    f.tap("Start Next");
    f.table().Player1Zibs = f.table().Player3Zibs = false;
}

}  // namespace

TEST(TutorialPlayers, LastLessonOpponentsSignByTheChosenLevel) {
    TutorialFixture normal;
    lastLesson(normal, 1);
    EXPECT_EQ(signsShown(normal, "SignesJoueur1", 60) + signsShown(normal, "SignesJoueur3", 60), 0)
        << "at Normal they sign only with four of a kind";
    TutorialFixture expert;
    lastLesson(expert, 2);
    EXPECT_GT(signsShown(expert, "SignesJoueur1", 90), 0) << "at Expert they make false signs";
}

TEST(TutorialPlayers, PartnerNeverSignsInTheLastLessonAndItsFlagIsCleared) {
    TutorialFixture f;
    lastLesson(f, 1);
    f.table().Player2Zibs = true;
    EXPECT_EQ(signsShown(f, "SignesJoueur2", 30), 0);
    EXPECT_FALSE(f.table().Player2Zibs);
}

TEST(TutorialPlayers, NoSignBeforeTheFirstStartAndThePartnerSignsWithTheFlag) {
    TutorialFixture before;
    before.jumpTo(7);
    before.table().Player2Zibs = true;
    EXPECT_EQ(signsShown(before, "SignesJoueur2", 30), 0) << "compt is 0 until Start";
    TutorialFixture f;
    f.jumpTo(7);
    f.tap("Start Next");
    f.table().Player2Zibs = true;
    EXPECT_GT(signsShown(f, "SignesJoueur2", 30), 0);
}

TEST(TutorialPlayers, OpponentHeadFramesReadInTheLessonsOrder) {
    TutorialFixture f;
    f.open();
    tuto::TutorialPlayerTable view(f.table(), true);
    const int poses[] = {0, 2, 1};  // frame 0 faces the human, 1 is turned, 2 the third pose
    for (int frame = 0; frame < 3; ++frame) {
        f.as<engine::Sprite>("Scene/Player1/Head")->setFrame(frame);
        EXPECT_EQ(view.headPose(1), poses[frame]);
    }
    EXPECT_EQ(view.seatState(2), 0) << "the human's partner never counter-calls";
    EXPECT_EQ(tuto::TutorialPlayerTable(f.table(), false).seatState(2), 1);
}

TEST(TutorialSound, CuesKeepTheirLevelWhateverTheVolumes) {
    TutorialFixture f;
    f.config().son = 1;
    f.open();
    // The deal and a press play their cues, with the sound setting at its lowest.
    f.readToEnd();
    f.dealt();
    f.tap("Start Next");
    for (const char* cue : {"Clic", "Cartes", "Wouhou"}) {
        auto* p = f.as<engine::AudioPlayer>(std::string("Audio/") + cue);
        ASSERT_NE(p, nullptr) << cue;
        EXPECT_DOUBLE_EQ(p->volumeDb, -5);
    }
}
