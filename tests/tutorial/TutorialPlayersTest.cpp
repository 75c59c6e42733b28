#include <gtest/gtest.h>

#include <set>

#include "engine/AnimationPlayer.h"
#include "engine/AudioPlayer.h"
#include "engine/Sprite.h"
#include "players/SignesJoueur2.h"
#include "services/ConfigManager.h"
#include "services/Progress.h"
#include "support/TutorialFixture.h"
#include "tutorial/TutorialPlayerTable.h"

using namespace zibs;

namespace {

// Runs `seconds` of play and counts the steps in which a seat's sign animation started,
// leaving out the sign `except` names.
int signsShown(TutorialFixture& f, const std::string& controller, double seconds,
               const std::string& except = "") {
    auto* c = f.as<engine::AnimationPlayer>("Animations/" + controller);
    int shown = 0;
    bool was = false;
    for (double t = 0; t < seconds; t += 0.05) {
        f.tree.advance(0.05);
        const std::string& a = c->currentAnimation();
        const bool now = c->isPlaying() && a.rfind("Signe", 0) == 0 && a != except;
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
    f.table().markFour(1, false);
    f.table().markFour(3, false);
}

}  // namespace

TEST(TutorialPlayers, LastLessonOpponentsSignByTheChosenLevel) {
    TutorialFixture normal;
    lastLesson(normal, 1);
    // An opponent that gathers four of a kind in the exchanges may show the real sign.
    const std::string real = "Signe" + std::to_string(Progress(normal.data()).opponentsSign());
    EXPECT_EQ(signsShown(normal, "SignesJoueur1", 60, real) +
                  signsShown(normal, "SignesJoueur3", 60, real),
              0)
        << "at Normal they make no false sign";
    TutorialFixture expert;
    lastLesson(expert, 2);
    EXPECT_GT(signsShown(expert, "SignesJoueur1", 90), 0) << "at Expert they make false signs";
}

TEST(TutorialPlayers, PartnerNeverSignsInTheLastLessonAndItsFlagIsCleared) {
    TutorialFixture f;
    lastLesson(f, 1);
    f.table().markFour(2);
    EXPECT_EQ(signsShown(f, "SignesJoueur2", 30), 0);
    EXPECT_FALSE(f.table().fourMarked(2));
}

TEST(TutorialPlayers, NoSignBeforeTheFirstStartAndThePartnerSignsWithTheFlag) {
    TutorialFixture before;
    before.jumpTo(7);
    before.table().markFour(2);
    EXPECT_EQ(signsShown(before, "SignesJoueur2", 30), 0) << "compt is 0 until Start";
    TutorialFixture f;
    f.jumpTo(7);
    f.tap("Start Next");
    f.table().markFour(2);
    EXPECT_GT(signsShown(f, "SignesJoueur2", 30), 0);
}

TEST(TutorialPlayers, OpponentsTakeAllThreePosesWhileTheLessonRuns) {
    TutorialFixture f;
    f.open();
    f.readToEnd();
    ASSERT_EQ(f.step(), 2);
    std::set<int> seen[2];
    for (double t = 0; t < 60; t += 0.05) {
        f.tree.advance(0.05);
        seen[0].insert(f.as<engine::Sprite>("Scene/Player1/Head")->frame());
        seen[1].insert(f.as<engine::Sprite>("Scene/Player3/Head")->frame());
    }
    // Facing the human (frame 0) is what lets an opponent catch the human's sign at step 4.
    for (const auto& frames : seen) EXPECT_EQ(frames, (std::set<int>{0, 1, 2}));
}

// The partner's counter call, at the end of its wait, is made only while the catch still
// stands: a step exit that cleared it meanwhile silences the call.
TEST(TutorialPlayers, PartnerCallsACatchOnlyIfItStillStandsAfterItsWait) {
    TutorialFixture f;
    f.jumpTo(7);
    f.tap("Start Next");
    f.table().markFour(2);
    auto* partner = f.as<SignesJoueur2>("Animations/SignesJoueur2");
    for (double t = 0; t < 180 && !partner->CZ; t += 0.05) f.tree.advance(0.05);
    ASSERT_TRUE(partner->CZ) << "no opponent ever caught the partner's sign";
    partner->CZ = false;
    bool bubble = false;
    for (double t = 0; t < 7; t += 0.05) {
        f.tree.advance(0.05);
        bubble = bubble || f.shown("Bulle");
    }
    EXPECT_FALSE(bubble);
    EXPECT_EQ(f.step(), 7);
}

TEST(TutorialPlayers, NoCatchBeforeStartEvenWithThePartnersFlag) {
    TutorialFixture f;
    f.jumpTo(7);
    f.table().markFour(2);
    f.run(60);
    EXPECT_FALSE(f.as<SignesJoueur2>("Animations/SignesJoueur2")->CZ);
    EXPECT_EQ(f.step(), 7);
    EXPECT_FALSE(f.shown("PopupTuto2")) << f.hint();
}

// A call whose wait outlasted the step of its sign (a right call at step 7 took the lesson
// through the paused steps 8 and 9) never reaches the last lesson.
TEST(TutorialPlayers, ACallIsAnsweredOnlyInTheStepOfItsSign) {
    struct Case {
        bool opponents;
        int speaker;
        BubbleKind kind;
    };
    for (const Case& c : {Case{true, 3, BubbleKind::Z}, Case{false, 1, BubbleKind::CZ}}) {
        TutorialFixture f;
        f.jumpTo(7);
        tuto::TutorialPlayerTable view(f.table(), c.opponents);
        // Each controller reads these when it chooses its sign.
        const auto chooseSign = [&] {
            if (c.opponents)
                view.difficulte();
            else
                view.holdsFour(2);
        };
        chooseSign();
        f.table().TutoStep = 10;
        view.bulle(c.speaker, c.kind);
        f.run(3);
        EXPECT_FALSE(f.shown("Bulle")) << c.opponents;
        EXPECT_EQ(f.step(), 10) << c.opponents;
        chooseSign();
        view.bulle(c.speaker, c.kind);
        EXPECT_TRUE(f.shown("Bulle")) << "a call of the step itself goes on, " << c.opponents;
    }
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
