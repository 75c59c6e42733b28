/*
 * Tests the typed access to the statistics kept in the game record. The fixture supplies a fresh
 * record, the tests put raw JSON into it, go through StatRecord or StatReader for one track, and
 * then look at the raw JSON again. That shows both the value returned and what was really stored,
 * down to the saved file in the first test.
 */
#include "services/StatRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Storage.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "support/FreshRecord.h"

namespace zibs {
namespace {

using List = std::vector<int>;
using Json = nlohmann::ordered_json;

class StatRecordTest : public ::testing::Test, protected FreshRecord {};

// The statistics held as plain counts; flags and lists have verbs of their own and are handled
// apart.
constexpr std::string_view kCounts[] = {stats::Partie1,         stats::Partie2,
                                        stats::Manche1,         stats::Manche2,
                                        stats::Zibs1,           stats::Zibs2,
                                        stats::DoubleZibs1,     stats::DoubleZibs2,
                                        stats::ContreZibs1,     stats::ContreZibs2,
                                        stats::VictoireDeSuite, stats::VictoireDeSuiteBest,
                                        stats::TournoiQuart,    stats::TournoiQuartBest,
                                        stats::TournoiBestTour, stats::TournoiBestScore};

// Every statistic of both tracks, read and written back through the verbs, leaves the saved
// file as it was to the byte: the same keys, whole numbers, true and lists of 0 and 1.
TEST_F(StatRecordTest, EveryStatisticReadAndWrittenBackKeepsTheFile) {
    // Numbers the counts 1 to 16 for the first track and 17 to 32 for the second, so that a value
    // written under the wrong name or track changes the file.
    int value = 1;
    for (Track t : {Track::Normal, Track::Expert}) {
        for (std::string_view name : kCounts) data.data[stats::key(t, name)] = value++;
        data.data[stats::key(t, stats::SansSigne)] = true;
        data.data[stats::key(t, stats::QueContreZibs)] = true;
        data.data[stats::key(t, stats::TournoiKickAss)] = List{1, 0, 1, 0, 0, 1};
        List flags(stats::kAchievements, 0);
        flags[0] = flags[27] = 1;
        data.data[stats::key(t, stats::Success)] = flags;
    }
    // These three have no track in their key, so they are set once and both tracks' StatRecords
    // read and write the same entries.
    data.data[std::string(stats::MatchSigne)] = true;
    data.data[std::string(stats::MancheSigne)] = false;
    data.data[std::string(stats::MatchAutreQueContre)] = true;
    data.saveData();
    std::string before;
    ASSERT_TRUE(engine::readFile(data.file(), before));

    for (Track t : {Track::Normal, Track::Expert}) {
        StatRecord s(data, t);
        for (std::string_view name : kCounts) s.setCount(name, s.count(name));
        // The setters for flags and wide wins take no value and can only switch on, hence the
        // check before each call: calling them for an unset one would change the file.
        for (std::string_view name : {stats::SansSigne, stats::QueContreZibs})
            if (s.flag(name)) s.setFlag(name);
        for (int step = 1; step <= 6; ++step)
            if (s.wideWin(step)) s.setWideWin(step);
        s.setUnlockedFlags(s.unlockedFlags());
        s.setSignedThisMatch(s.signedThisMatch());
        s.setSignedThisRound(s.signedThisRound());
        s.setScoredOtherwise(s.scoredOtherwise());
    }
    data.saveData();
    std::string after;
    ASSERT_TRUE(engine::readFile(data.file(), after));
    EXPECT_EQ(after, before);
}

// A damaged count is read within its range and reported; the record keeps it until written.
TEST_F(StatRecordTest, CountsAreReadWithinTheirRange) {
    // The expected columns show that only values outside the range are reported on the console: -7
    // gives 0 and 1e12 gives INT_MAX, both with a line naming the key. A real is cut to 4 and text
    // counts as 0 without a word.
    struct Case {
        const char* what;
        Json stored;
        int expected;
        bool said;
    };
    const Case cases[] = {
        {"negative", -7, 0, true},   {"beyond the integer limit", 1e12, INT_MAX, true},
        {"a real", 4.5, 4, false},   {"text", "12", 0, false},
        {"in range", 12, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data.data["FZibs1"] = c.stored;
        testing::internal::CaptureStdout();
        EXPECT_EQ(StatReader(data, Track::Normal).count(stats::Zibs1), c.expected);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("FZibs1") != std::string::npos, c.said) << out;
        // Reading must not repair the record.
        EXPECT_EQ(data.data["FZibs1"], c.stored);
    }
}

TEST_F(StatRecordTest, CountsMoveWithinTheirRange) {
    // The expert track uses the bare name, "Zibs1", and the normal track puts an F before it,
    // "FZibs1".
    StatRecord s(data, Track::Expert);
    data.data["Zibs1"] = INT_MAX;
    s.addOne(stats::Zibs1);
    EXPECT_EQ(data.data["Zibs1"], INT_MAX) << "a count at the limit stays there";
    data.data["Zibs2"] = -3;
    testing::internal::CaptureStdout();
    s.addOne(stats::Zibs2);
    // raise() keeps the larger value: 4 is stored, and the 2 that follows leaves it alone.
    s.raise(stats::TournoiBestTour, 4);
    s.raise(stats::TournoiBestTour, 2);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(data.data["Zibs2"], 1) << "a damaged count starts again from 0";
    EXPECT_EQ(data.data["TournoiBestTour"], 4);
    EXPECT_FALSE(data.data.contains("FZibs1")) << "the other track is left alone";
}

// A damaged flag list is written back whole: six flags of 0 and 1, the ones set kept.
TEST_F(StatRecordTest, AWideWinMendsADamagedList) {
    // Step 5 sets index 4, as steps count from 1. A list of three is filled up with zeros to six,
    // text is replaced by a whole new list, and an entry such as 7, neither 0 nor 1, becomes 0.
    struct Case {
        Json stored;
        List written;
    };
    const Case cases[] = {
        {List{1, 0, 1}, List{1, 0, 1, 0, 1, 0}},
        {"x", List{0, 0, 0, 0, 1, 0}},
        {List{1, 7, 0, 0, 0, 0}, List{1, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        data.data["FTournoiKickAss"] = c.stored;
        StatRecord(data, Track::Normal).setWideWin(5);
        EXPECT_EQ(data.data["FTournoiKickAss"], Json(c.written));
    }
}

}  // namespace
}  // namespace zibs
