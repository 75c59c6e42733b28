/*
 * Walks the pre-match screen through its adventure, challenge and training views and saves a
 * picture of each stop. Every test writes the record, calls open(mode) so the screen is built from
 * it, then taps its way on; the order of taps matters, as each picture depends on the view the
 * last tap left. The tests here state no expectations of their own about what is drawn.
 */
#include <gtest/gtest.h>

#include "support/PreMatchFixture.h"

namespace zibs {
namespace {

using List = std::vector<int>;

// Renders every view and popup of the pre-match screen for people to look at.
class PreMatchScreenshot : public ::testing::Test, public PreMatchFixture {
  protected:
    // A challenge at its third step, two steps won, 7 points so far.
    void challengeAtStepThree() {
        set("TournoiStep", 3);
        set("TournoiCurrentScore", 7);
        set("ChallengeScore1", List{5, 5, 2, 0, 0, 0});
        set("ChallengeScore2", List{2, 4, 1, 0, 0, 0});
    }
};

// Goes from the tutorial page to world 1, then into the details of its second tile, level 11.
TEST_F(PreMatchScreenshot, Adventure) {
    open(2);
    screenshot("prematch-map-tutorial");
    set("AventureFirstrealGame", true);
    set("AventureLevelMax", 13);
    set("AventureStars0", List{5, 3, 1, 4, 2, 5, 0, 3, 2, 1});
    set("AventureStars1", List{4, 2, 5, 0, 0, 0, 0, 0, 0, 0});
    open(2);
    screenshot("prematch-map-world");
    tap("AventureScreen/Control1/Case/Button");
    screenshot("prematch-level-details");
    tap("Mode");
    screenshot("prematch-popup-mode");
    set("AventureScore1", 2);
    set("AventureScore2", 3);
    // A score of 2-3 counts as a match in progress, so the screen now opens on the recap instead
    // of the map.
    open(2);
    screenshot("prematch-adventure-recap");
    tap("Button/AbandonnerButton");
    screenshot("prematch-popup-give-up");
}

TEST_F(PreMatchScreenshot, Challenge) {
    set("AventureLevelMax", 10);
    set("ChallengeBestScore", List{23, 0, 0});
    set("ChallengeBestTour", List{4, 0, 0});
    open(1);
    screenshot("prematch-challenge-list");
    tap("ChallengeScreen/Challenge1/Button");
    screenshot("prematch-popup-locked-challenge");
    // The popup has to be closed before the list behind it can be tapped.
    tap("PopupChallenge/Oui");
    tap("ChallengeScreen/Challenge0/Button");
    screenshot("prematch-challenge-step1");
    tap("Fleche2");
    screenshot("prematch-challenge-step2-ahead");
    challengeAtStepThree();
    open(1);
    screenshot("prematch-challenge-recap");
    // From the recap, play leads to the current step, and the left arrow then goes back to step 2,
    // already won.
    tap("Button/BackButton");
    tap("Fleche");
    screenshot("prematch-challenge-step-won");
}

// Both top bar counters of a challenge in progress, side by side, in each language.
TEST_F(PreMatchScreenshot, ChallengeCountersInBothLanguages) {
    set("AventureLevelMax", 10);
    challengeAtStepThree();
    for (const char* langue : {"Francais", "English"}) {
        // Set before open, so the screen is built with this language's texts.
        config().langue = langue;
        open(1);
        screenshot(std::string("prematch-challenge-counters-") + langue);
        tap("Button/BackButton");
        screenshot(std::string("prematch-challenge-counters-step-") + langue);
    }
}

TEST_F(PreMatchScreenshot, Training) {
    open(0);
    screenshot("prematch-training");
    // Left from the first opponent wraps to the last, which is still locked.
    tap("Fleche");
    screenshot("prematch-training-locked");
    set("TrainingScore1", 2);
    set("TrainingScore2", 1);
    set("AdversaireTraining", 12);
    open(0);
    screenshot("prematch-training-recap");
}

}  // namespace
}  // namespace zibs
