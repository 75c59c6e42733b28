#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "menus/achievements/AchievementRules.h"
#include "services/Progress.h"
#include "support/MenuFixture.h"
#include "table/rules/Statistics.h"

// The achievements' conditions and texts, and the statistics the table moves for them.
namespace zibs {
namespace {

using achievements::met;

TEST(AchievementRules, EveryConditionAgainstAFixtureRecord) {
    MenuFixture f;
    auto& d = f.data().data;
    // Each achievement just met on the Expert track, and one short of it on Normal.
    d["Partie1"] = 100;
    d["Partie2"] = 0;
    d["FPartie1"] = 0;
    d["FPartie2"] = 0;
    d["Zibs1"] = 100;
    d["FZibs1"] = 99;
    d["DoubleZibs1"] = 100;
    d["ContreZibs1"] = 100;
    d["VictoireDeSuite"] = 0;  // broken since, but the best is kept
    d["VictoireDeSuiteBest"] = 10;
    d["FVictoireDeSuite"] = 4;
    d["SansSigne"] = true;
    d["QueContreZibs"] = true;
    d["FQueContreZibs"] = false;
    d["TournoiKickAss"] = {1, 1, 1, 1, 1, 1};
    d["FTournoiKickAss"] = {0, 0, 0, 0, 0, 1};
    d["TournoiQuart"] = 1;
    d["TournoiQuartBest"] = 3;
    d["FTournoiQuart"] = 2;
    d["TournoiBestTour"] = 7;
    d["FTournoiBestTour"] = 5;
    d["TournoiBestScore"] = 80;
    d["FTournoiBestScore"] = 39;
    const GameDataManager& g = f.data();
    for (int n : achievements::numbers()) EXPECT_TRUE(met(g, Track::Expert, n)) << "Expert " << n;
    struct Case {
        int n;
        bool normal;
    };
    for (Case c : {Case{1, false},
                   {4, false},
                   {8, false},
                   {11, false},
                   {13, false},
                   {14, false},
                   {16, false},
                   {21, true},
                   {22, false},
                   {23, true},
                   {24, false},
                   {26, true},
                   {27, false}}) {
        EXPECT_EQ(met(g, Track::Normal, c.n), c.normal) << "Normal " << c.n;
    }
    EXPECT_EQ(achievements::progress(g, Track::Normal, 8)->value, 99);
    EXPECT_EQ(achievements::progress(g, Track::Normal, 22)->target, 3);
    EXPECT_FALSE(achievements::progress(g, Track::Normal, 13));
    EXPECT_EQ(achievements::numbers().size(), 27u);
}

TEST(AchievementRules, ARecordWithoutStatisticsMeetsNothing) {
    MenuFixture f;
    for (Track t : {Track::Normal, Track::Expert}) {
        for (int n : achievements::numbers()) {
            EXPECT_FALSE(met(f.data(), t, n)) << n;
            if (auto p = achievements::progress(f.data(), t, n)) {
                EXPECT_EQ(p->value, 0);
            }
        }
        EXPECT_EQ(achievements::unlockedCount(f.data(), t), 0);
    }
}

// Damaged counts are read within their range before they are summed: a negative one counts
// as none, and matches at the integer limit stay there instead of turning negative.
TEST(AchievementRules, DamagedCountsAreReadWithinTheirRange) {
    MenuFixture f;
    GameDataManager& g = f.data();
    g.data["FPartie1"] = -5;
    g.data["FPartie2"] = 3;
    g.data["Partie1"] = INT_MAX;
    g.data["Partie2"] = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(achievements::progress(g, Track::Normal, 2)->value, 3);
    EXPECT_FALSE(met(g, Track::Normal, 4));
    EXPECT_EQ(achievements::progress(g, Track::Expert, 3)->value, INT_MAX);
    EXPECT_TRUE(met(g, Track::Expert, 3));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("FPartie1 -5 is out of range"), std::string::npos) << out;
}

TEST(AchievementRules, PopupTextSplitsTheTitleAndWrapsAt28) {
    struct Case {
        const char* text;
        const char* title;
        const char* description;
    };
    for (const Case& c : {
             Case{"First steps: Play your first game.", "First steps", "Play your first game."},
             Case{"T: Win the final of a challenge by three points or more.", "T",
                  "Win the final of a\nchallenge by three points\nor more."},
             // More than two lines: every line is kept.
             Case{"T: aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm", "T",
                  "aaaa bbbb cccc dddd eeee\nffff gggg hhhh iiii jjjj\nkkkk llll mmmm"},
             // A window without a blank is cut hard at 28.
             Case{"T: abcdefghijklmnopqrstuvwxyz0123456789", "T",
                  "abcdefghijklmnopqrstuvwxyz01\n23456789"},
             Case{"No colon here", "No colon here", ""},
         }) {
        auto p = achievements::popupText(c.text);
        EXPECT_EQ(p.title, c.title);
        EXPECT_EQ(p.description, c.description);
    }
}

// Five rounds of one match: the human side calls right four times, then the last round
// goes the way of `won`.
void playMatch(GameDataManager& g, int difficulte, bool won, GameMode mode) {
    int s1 = 0, s2 = 0;
    auto round = [&](SettledRound r) {
        s1 += r.points1;
        s2 += r.points2;
        r.score1 = s1;
        r.score2 = s2;
        r.mode = mode;
        recordSettledRound(g, difficulte, r);
    };
    for (int i = 0; i < 4; ++i) round({0, BubbleKind::CZ, true, 1, 0});
    if (won) {
        round({2, BubbleKind::Z, true, 1, 0});
        return;
    }
    round({1, BubbleKind::DZ, true, 0, 2});
    round({0, BubbleKind::Z, false, 0, 1});  // a wrong call counts for nobody
    round({3, BubbleKind::Z, true, 0, 1});
    round({1, BubbleKind::CZ, true, 0, 1});
}

TEST(Statistics, WonAndLostMatchesInEachDifficulty) {
    for (int difficulte : {1, 2}) {
        SCOPED_TRACE(difficulte);
        MenuFixture f;
        GameDataManager& g = f.data();
        const Track t = difficulte == 2 ? Track::Expert : Track::Normal;
        const Track other = difficulte == 2 ? Track::Normal : Track::Expert;
        auto get = [&](const char* name) { return g.whole(achievements::key(t, name)); };
        playMatch(g, difficulte, true, GameMode::Training);
        playMatch(g, difficulte, true, GameMode::Training);
        EXPECT_EQ(get("Partie1"), 2);
        EXPECT_EQ(get("VictoireDeSuite"), 2);
        EXPECT_EQ(get("ContreZibs1"), 8);
        EXPECT_EQ(get("Zibs1"), 2);
        EXPECT_EQ(get("Manche1"), 10);
        EXPECT_TRUE(g.truth(achievements::key(t, "SansSigne")));
        EXPECT_FALSE(g.truth(achievements::key(t, "QueContreZibs")));
        playMatch(g, difficulte, false, GameMode::Training);
        EXPECT_EQ(get("Partie2"), 1);
        EXPECT_EQ(get("VictoireDeSuite"), 0);
        EXPECT_EQ(get("VictoireDeSuiteBest"), 2);
        EXPECT_EQ(get("DoubleZibs2"), 1);
        EXPECT_EQ(get("Zibs2"), 1);
        EXPECT_EQ(get("ContreZibs2"), 1);
        EXPECT_EQ(get("Manche2"), 4);
        EXPECT_EQ(get("Zibs1"), 2);
        // The other track is left alone.
        EXPECT_EQ(g.whole(achievements::key(other, "Partie1")), 0);
        EXPECT_FALSE(g.data.contains(achievements::key(other, "Partie2")));
    }
}

TEST(Statistics, MatchFlagsFollowTheSignAndTheCountersOnly) {
    MenuFixture f;
    GameDataManager& g = f.data();
    // A sign made in the first round spoils "without the sign" for the whole match.
    recordHumanSign(g);
    recordSettledRound(g, 2, {0, BubbleKind::CZ, true, 1, 0, 1, 0});
    for (int s = 2; s <= 5; ++s) recordSettledRound(g, 2, {0, BubbleKind::CZ, true, 1, 0, s, 0});
    EXPECT_FALSE(g.truth("SansSigne"));
    EXPECT_TRUE(g.truth("QueContreZibs"));
    // The next match starts afresh at 0-0.
    for (int s = 1; s <= 5; ++s) recordSettledRound(g, 2, {2, BubbleKind::Z, true, 1, 0, s, 0});
    EXPECT_TRUE(g.truth("SansSigne"));
}

TEST(Statistics, ChallengeKeysOverTheLadder) {
    MenuFixture f;
    GameDataManager& g = f.data();
    Progress p(g);
    p.setChallengeStep(3);
    p.setChallengeScore(20);
    // Step 3 won 5-1: kicked, the quarter-final reached, step 4 the best reached.
    recordSettledRound(g, 1, {0, BubbleKind::Z, true, 1, 0, 5, 1, GameMode::Challenge});
    EXPECT_EQ(g.listWhole("FTournoiKickAss", 2), 1);
    EXPECT_EQ(g.listWhole("FTournoiKickAss", 0), 0);
    EXPECT_EQ(g.whole("FTournoiQuart"), 1);
    EXPECT_EQ(g.whole("FTournoiBestTour"), 4);
    EXPECT_GT(g.whole("FTournoiBestScore"), 20);
    // Lost at step 2 of a later challenge: the run of quarter-finals ends.
    p.setChallengeStep(2);
    recordSettledRound(g, 1, {1, BubbleKind::Z, true, 0, 1, 4, 5, GameMode::Challenge});
    EXPECT_EQ(g.whole("FTournoiQuart"), 0);
    EXPECT_EQ(g.whole("FTournoiQuartBest"), 1);
    EXPECT_EQ(g.whole("FTournoiBestTour"), 4);
}

}  // namespace
}  // namespace zibs
