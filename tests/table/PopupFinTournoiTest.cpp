/*
 * Checks the popup that closes a challenge, from the rule that finds the round reached to the ways
 * out of the popup. The fixture tests share one path: endAt puts the scores and the step of a
 * finished challenge into the game data, then finish shows the result popup and presses its
 * Continue, which opens the popup under test. Running scores and records go into the data between
 * those two calls, because the comparison with the record, and the save it may cause, happen
 * during finish. The last test writes pictures of a lost and a won ending.
 */
#include "table/popups/PopupFinTournoi.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/Canvas.h"
#include "support/PopupFixture.h"

namespace zibs {
namespace {

// Each array holds one side's scores for the six rounds, index 0 being round 1. In the second case
// round 5 stands at 2-5, so the result is step 5, not won; the 0-0 at index 5 is a round never
// played and does not count.
TEST(PopupFinTournoiReached, TheLastLostStepOrTheWonFinal) {
    using A = std::array<int, 6>;
    struct Case {
        A side1, side2;
        PopupFinTournoi::Reached reached;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}, {1, false}},
        {{5, 5, 5, 5, 2, 0}, {1, 3, 4, 0, 5, 0}, {5, false}},
        {{5, 5, 5, 5, 5, 5}, {0, 1, 2, 3, 4, 4}, {6, true}},
        // A loss left behind by an earlier challenge does not hide a won final.
        {{5, 5, 5, 5, 5, 5}, {5, 0, 0, 0, 0, 0}, {6, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupFinTournoi::reached(c.side1, c.side2), c.reached) << c.reached.step;
}

class EndOfChallenge : public PopupFixture {
  protected:
    // The record as the settlement leaves it when a challenge ends at `step`.
    void endAt(int step, bool won, int pair) {
        open(1, pair);
        data().data["CurrentChallenge"] = 1;
        for (int i = 0; i < step - 1; ++i) {
            // Earlier rounds get 5 against 0, 1 or 2, so they read as won: for step 5, indexes 0
            // to 3 become 5-0, 5-1, 5-2 and 5-0.
            data().setListWhole("ChallengeScore1", i, 5);
            data().setListWhole("ChallengeScore2", i, i % 3);
        }
        data().setListWhole("ChallengeScore1", step - 1, won ? 5 : 2);
        data().setListWhole("ChallengeScore2", step - 1, won ? 3 : 5);
        // A won final leaves the step one past the six rounds, and a loss puts it back to 1.
        // Either way it no longer tells where the challenge ended, so that has to come from the
        // score lists.
        data().data["TournoiStep"] = won ? 7 : 1;
    }
    PopupFinTournoi& end() { return *node<PopupFinTournoi>("PopupFinTournoi"); }
    // What the result popup's Continue does at the end of a challenge.
    void finish(int score1, int score2) {
        // The last argument stays 0 whatever pair endAt opened, so the portraits expected below
        // follow the pair given to open, not this call.
        popup().pop(0, BubbleKind::Z, true, score1, score2, 0);
        // A failed ASSERT leaves only this helper, not the test that called it. Without fdt,
        // Continue would take another way out and the popup under test would stay closed.
        ASSERT_TRUE(popup().fdt);
        ASSERT_TRUE(tap("Popup/Control/Continuer2"));
    }
};

TEST_F(EndOfChallenge, StepRewardRoundsAndPortraits) {
    struct Case {
        int step;
        bool won;
        int best, bestTour;
        bool reward;
        int rewardFrame, pairFrame, ourFrame;
        std::string header, tour, tour2;
    };
    const Case cases[] = {
        {1, false, 0, 0, false, 0, 0, 1, "PopupFinHeader", "PopupFinTour1", "PopupFinTour0"},
        {5, false, 30, 4, true, 3, 0, 0, "PopupFinHeader", "PopupFinTour5", "PopupFinTour4"},
        {6, true, 30, 6, true, 5, 1, 0, "PopupFinVictoire", "PopupFinTour7", "PopupFinTour7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("round " + std::to_string(c.step));
        endAt(c.step, c.won, 9);
        data().setListWhole("ChallengeBestTour", 1, c.bestTour);
        data().data["TournoiCurrentScore"] = 40;
        // The records are lists with one entry per challenge. Index 1 matches the CurrentChallenge
        // set by endAt and has nothing to do with the pair, which is 9 here.
        data().setListWhole("ChallengeBestScore", 1, c.best);
        finish(c.won ? 5 : 2, c.won ? 3 : 5);

        EXPECT_FALSE(popup().visible());
        EXPECT_TRUE(end().visible());
        EXPECT_TRUE(tree.paused);
        EXPECT_EQ(end().step, c.step);
        EXPECT_EQ(end().victoire, c.won);
        EXPECT_EQ(label("PopupFinTournoi/Header/Label"), text(c.header));
        EXPECT_EQ(label("PopupFinTournoi/Column/Grid/TonScore"), text("PopupFinScore"));
        EXPECT_EQ(label("PopupFinTournoi/Column/Grid/Tour"), text(c.tour));
        EXPECT_EQ(label("PopupFinTournoi/Column/Grid/Tour2"),
                  text("PopupFinMeileurTour") + " " + text(c.tour2));
        EXPECT_EQ(shown("PopupFinTournoi/Recompenses"), c.reward);
        // The frame is compared only when a reward shows, so the 0 in the first row is just a
        // filler.
        if (c.reward) {
            EXPECT_EQ(frame("PopupFinTournoi/Recompenses"), c.rewardFrame);
        }
        for (int p = 0; p < 15; ++p)
            EXPECT_EQ(shown("PopupFinTournoi/Personnages/Perso" + std::to_string(p)), p == 9);
        EXPECT_EQ(frame("PopupFinTournoi/Personnages/Perso9"), c.pairFrame);
        EXPECT_EQ(frame("PopupFinTournoi/Personnages/Perso"), c.ourFrame);
        EXPECT_TRUE(node<engine::AnimationPlayer>("PopupFinTournoi/TropheMove")->isPlaying());
        // A running score above the record becomes the record, and is saved.
        EXPECT_EQ(label("PopupFinTournoi/Column/Grid/TonScore2/Label"), "40");
        EXPECT_EQ(label("PopupFinTournoi/Column/Grid/TonRecord2/Label"), "40");
        EXPECT_EQ(data().loadData()["ChallengeBestScore"][1], 40);
    }
}

TEST_F(EndOfChallenge, ARecordEqualledIsNotWrittenAgain) {
    endAt(3, false, 2);
    data().data["TournoiCurrentScore"] = 25;
    data().setListWhole("ChallengeBestScore", 1, 25);
    // The file is removed after the data is set up and before finish, so finding it again at the
    // end would prove that an equal score, 25 against 25, had triggered a save.
    std::filesystem::remove(data().file());
    finish(1, 5);
    EXPECT_EQ(label("PopupFinTournoi/Column/Grid/TonRecord2/Label"), "25");
    EXPECT_FALSE(std::filesystem::exists(data().file()));
}

TEST_F(EndOfChallenge, TheTrophyKeepsMoving) {
    endAt(4, false, 0);
    finish(0, 5);
    auto& trophy = *node<engine::AnimationPlayer>("PopupFinTournoi/TropheMove");
    // Two and a half lengths carry the clock past the end of the animation twice; one that played
    // a single time would have stopped by then.
    run(trophy.animations.at("TropheMove").length * 2.5);
    EXPECT_TRUE(trophy.isPlaying());
}

// Continue goes to the main menu once, through the advert only when there is one; the
// lives button hands the popup over to the lives popup, which brings it back.
TEST_F(EndOfChallenge, ContinueAndLives) {
    struct Case {
        Lives lives;
        bool loaded;
        bool advert;
    };
    for (const Case& c : {Case{Lives::None, true, false}, Case{Lives::NoAdvert, true, false},
                          Case{Lives::Advert, true, true}, Case{Lives::Advert, false, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.lives)) + (c.loaded ? " loaded" : ""));
        lives = c.lives;
        endAt(2, false, 1);
        finish(0, 5);
        // Loaded can only be set once finish has opened the popup, and it must be set before the
        // tap that reads it. It matters in the last row, where the advert service exists but has
        // nothing loaded.
        end().Loaded = c.loaded;
        ASSERT_TRUE(tap("PopupFinTournoi/Continuer"));
        // The second press comes before the frame that changes the screen. A request made twice
        // would show as a count of 2 under Scenes/MainMenu, which the size of the map alone would
        // not reveal.
        if (!c.advert) tap("PopupFinTournoi/Continuer");
        tree.advance(0.01);
        if (c.advert) {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(livesPopup()->pubShown, 1);
            EXPECT_EQ(livesPopup()->InterstitialPubButton, "Retour");
        } else {
            EXPECT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened["Scenes/MainMenu"], 1);
            EXPECT_FALSE(tree.paused);
        }
    }

    lives = Lives::NoAdvert;
    endAt(2, false, 1);
    finish(0, 5);
    ASSERT_TRUE(tap("PopupFinTournoi/LifeButton"));
    EXPECT_FALSE(end().visible());
    EXPECT_TRUE(livesPopup()->visible());
    // The flag tells the lives popup which popup to bring back: Pop2 for this one, where the
    // result popup leaves Pop1.
    EXPECT_EQ(livesPopup()->flag, "Pop2");
    EXPECT_TRUE(tree.paused);
}

TEST_F(EndOfChallenge, LooksReadable) {
    SDL_Init(SDL_INIT_VIDEO);
    for (bool won : {false, true}) {
        endAt(won ? 6 : 5, won, 11);
        // Against a record of 52, the lost run at 41 leaves the record standing and the won run at
        // 64 beats it, so the two pictures cover both cases.
        data().data["TournoiCurrentScore"] = won ? 64 : 41;
        data().setListWhole("ChallengeBestScore", 1, 52);
        data().setListWhole("ChallengeBestTour", 1, 5);
        finish(won ? 5 : 3, won ? 3 : 5);
        run(7);
        engine::Canvas canvas(zibs::appInfo());
        EXPECT_TRUE(canvas.render(tree.root()));
        std::string file = won ? "/end-of-challenge-won.png" : "/end-of-challenge-lost.png";
        EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + file));
    }
}

}  // namespace
}  // namespace zibs
