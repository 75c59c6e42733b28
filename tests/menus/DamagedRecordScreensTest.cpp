#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/MenuFixture.h"
#include "support/PopupFixture.h"
#include "support/PreMatchFixture.h"

// Screens that used to overflow on a record holding values out of range: each shows the
// value brought into its range, and none prints a negative number.
namespace zibs {
namespace {

using List = std::vector<int>;
using Json = nlohmann::ordered_json;

// Every star list and best score at the integer limit, as a damaged or edited file has it.
void starsAndBestsAtTheLimit(GameDataManager& g) {
    for (int w = 0; w <= 2; ++w) g.data["AventureStars" + std::to_string(w)] = List(10, INT_MAX);
    g.data["ChallengeBestScore"] = List{INT_MAX, INT_MAX, INT_MAX};
    g.data["AventureLevelMax"] = 30;
}

TEST(DamagedRecordScreens, TheMainMenuTotalsStayInTheirBoxes) {
    struct Case {
        const char* what;
        const char* key;
        Json stored;
        const char* stars;
        const char* bests;
    };
    const Case cases[] = {
        {"stars above 5", "AventureStars0", List{7, 7, 0, 0, 0, 0, 0, 0, 0, 0}, "10", "0"},
        {"negative stars", "AventureStars1", List{-3, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "2", "0"},
        {"a best at the limit", "ChallengeBestScore", List{INT_MAX, 12, 0}, "0", "138"},
        {"negative bests", "ChallengeBestScore", List{INT_MIN, 12, 0}, "0", "12"},
        {"a longer list of bests", "ChallengeBestScore", List{1, 2, 3, 4}, "0", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuFixture f;
        f.data().data[c.key] = c.stored;
        testing::internal::CaptureStdout();
        f.open("Scenes/MainMenu");
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(f.text("SceneRoot/TopMenu/Etoile/Label"), c.stars);
        EXPECT_EQ(f.text("SceneRoot/TopMenu/Etoile2/Label"), c.bests);
    }
    for (const char* langue : {"Francais", "English"}) {
        MenuFixture f;
        f.config().langue = langue;
        starsAndBestsAtTheLimit(f.data());
        testing::internal::CaptureStdout();
        f.open("Scenes/MainMenu");
        f.run(0.5);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("out of range"), std::string::npos);
        EXPECT_EQ(f.text("SceneRoot/TopMenu/Etoile/Label"), "150");
        EXPECT_EQ(f.text("SceneRoot/TopMenu/Etoile2/Label"), "378");
        f.screenshot(std::string("main-menu-damaged-record-") + langue);
    }
}

class DamagedRecordPreMatch : public ::testing::Test, public PreMatchFixture {
  protected:
    void openQuietly(int tournoi) {
        testing::internal::CaptureStdout();
        open(tournoi);
        said = testing::internal::GetCapturedStdout();
    }
    std::string said;
};

TEST_F(DamagedRecordPreMatch, TheChoosersShowTotalsAndLevelsInRange) {
    starsAndBestsAtTheLimit(data());
    openQuietly(2);
    EXPECT_EQ(text("TopMenu/Etoile/Label"), "150");
    openQuietly(1);
    EXPECT_EQ(text("TopMenu/Etoile2/Label"), "378");
    EXPECT_EQ(data().listWhole("ChallengeBestScore", 0), INT_MAX) << "entering keeps the best";
    EXPECT_EQ(text("ChallengeScreen/Challenge0/Control/Star/Label"),
              std::to_string(kMaxChallengeScore));

    // A Training position whose unlock level is at the limit names the level after the last.
    List unlock{0, 11, 1, 0, 3, 4, 14, 6, 15, 5, 7, 16, 8, 18, INT_MAX};
    set("EntrainementApparition", unlock);
    set("AventureLevelMax", 0);
    openQuietly(0);
    tap("Fleche");
    EXPECT_EQ(text("Details/Description"), localText(tree.root(), "PreMatchUnknownDesc") + "31!");
    EXPECT_EQ(data().listWhole("EntrainementApparition", 14), INT_MAX) << "not rewritten";
}

TEST_F(DamagedRecordPreMatch, TheRecapAndTheLadderReadScoresAndStepsInRange) {
    // Side 1 past the winning score with the match still open: the last digit of the sheet.
    set("AventureScore1", INT_MAX);
    set("AventureScore2", 1);
    openQuietly(2);
    EXPECT_TRUE(shown("PopupRecap"));
    EXPECT_EQ(frame("PopupRecap/Entrainement/Score1"), 2 * kMaxMatchScore);
    EXPECT_EQ(frame("PopupRecap/Entrainement/Score2"), 2);
    EXPECT_EQ(frame("PopupRecap/Entrainement/Tetes/Nous"), 2) << "side 1 ahead";

    // A step past the ladder reads as the first: nothing in progress, the record kept.
    set("AventureLevelMax", 30);
    set("TournoiStep", 99);
    openQuietly(1);
    EXPECT_NE(said.find("TournoiStep 99"), std::string::npos) << said;
    EXPECT_FALSE(shown("PopupRecap"));
    EXPECT_EQ(whole("TournoiStep"), 99);
}

TEST_F(PopupFixture, TheResultPopupShowsAHugeStoredScoreAsTheLastDigit) {
    data().data["TrainingScore1"] = INT_MAX;
    data().data["TrainingScore2"] = -7;
    open(0, 6);
    testing::internal::CaptureStdout();
    auto& table = *tree.root().findAs<GameTable>("/root/SceneRoot");
    popup().pop(3, BubbleKind::CZ, true, table.ReadScore(1), table.ReadScore(2), 6);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(frame("Popup/Column/Tetes/ScoreNous"), 2 * kMaxMatchScore);
    EXPECT_EQ(frame("Popup/Column/Tetes/ScoreEux"), 0);
    // Even a score the table never reads is drawn from the sheet.
    EXPECT_EQ(Popup::scoreFrame(INT_MAX), 2 * kMaxMatchScore);
    EXPECT_EQ(Popup::scoreFrame(INT_MIN), 0);
}

}  // namespace
}  // namespace zibs
