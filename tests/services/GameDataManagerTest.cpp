/*
 * Drives the player record through loading, upgrading, completing, saving and reading, with files
 * on disk. A typical test puts a save.dat in place and builds a GameDataManager through start();
 * the constructor alone reads the file, upgrades and completes the record, and writes it back. The
 * test then compares the record in memory, the printed text and the files left behind. An upgrade
 * also changes the settings object handed to the manager, so that object has to be prepared before
 * start(). Loops reuse one folder, so each case overwrites the save.dat left by the case before.
 */
#include "services/App.h"
#include "services/GameDataManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Storage.h"
#include "services/ConfigManager.h"
#include "support/TempDataDir.h"

namespace zibs {
namespace {

namespace fs = std::filesystem;
using Record = GameDataManager::Record;
using List = std::vector<int>;

// The time RoueTime has in a fresh record, and the one an upgrade from 0.3 writes into Heure,
// PubTime, RoueTime and ExtraRoueTime.
constexpr int kPast = 1590503414;

class GameDataManagerTest : public ::testing::Test {
  protected:
    fs::path saveFile() const { return engine::userDataDir(zibs::appInfo()) / "save.dat"; }
    // Where a save file that cannot be read as a record is moved before the defaults take its
    // place.
    fs::path damaged() const { return engine::userDataDir(zibs::appInfo()) / "save.dat.damaged"; }
    // No test here writes this file directly, so its absence shows that start-up left the settings
    // unsaved.
    fs::path configFile() const { return engine::userDataDir(zibs::appInfo()) / "config.ini"; }

    // ASSERT_TRUE needs a function returning void, and its failure leaves only this helper: the
    // calling test still runs on.
    void writeText(const std::string& text) const {
        ASSERT_TRUE(engine::writeFileAtomic(saveFile(), text));
    }
    // Indented on purpose: the manager writes compact text, so a file it has rewritten differs
    // from this one even when the values are equal.
    void writeRecord(const Record& r) const { writeText(r.dump(2)); }
    std::string readText(const fs::path& p) const {
        std::string text;
        EXPECT_TRUE(engine::readFile(p, text)) << p;
        return text;
    }
    // Parsing throws on text that is not JSON, so a broken save file fails the test here instead
    // of comparing as an empty record.
    Record readRecord() const { return Record::parse(readText(saveFile())); }

    // Starts the service and returns what it printed.
    std::string start(std::optional<GameDataManager>& out) {
        // Capture has to begin before the manager exists, because loading, and any message about
        // it, happens in the constructor.
        testing::internal::CaptureStdout();
        // emplace destroys a manager already held before it builds the new one, so a second call
        // acts like a restart: only what reached the disk survives.
        out.emplace(config_, random_);
        return testing::internal::GetCapturedStdout();
    }

    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // settings and outlives them.
    TempDataDir dir_;
    ConfigManager config_;
    engine::Random random_{7};
};

// Keys found in older records that the defaults must not contain. They stay in a player's record
// when it already has them.
const std::vector<std::string> kLegacyKeys = {"Success",          "Partie1", "TournoiBestScore",
                                              "FTournoiBestTour", "Score1",  "SansSigne"};

// A full record of the current format with a few legacy keys, as an upgraded player has.
Record currentRecord(const Record& defaults) {
    // Keys the defaults already hold keep their place when assigned; the legacy ones are appended
    // at the end, and the order is compared later.
    Record r = defaults;
    r["TrainingScore1"] = 4;
    r["FreezeNumber"] = 0;
    r["ChallengeBestScore"] = List{12, 3, 0};
    r["Success"] = List(28, 1);
    r["Partie1"] = 17;
    r["TournoiBestScore"] = 30;
    r["FTournoiBestTour"] = 5;
    r["Score1"] = List{0, 1, 2, 3, 4, 5, 6};
    r["SansSigne"] = true;
    return r;
}

// A missing file gives one message and no line about a kept file, since there is nothing to set
// aside.
TEST_F(GameDataManagerTest, FirstRunStartsFromTheDefaultsAndSavesThem) {
    std::optional<GameDataManager> g;
    EXPECT_EQ(start(g), "something went wrong\n");
    EXPECT_EQ(g->data, g->defaultData());
    // ASSERT, because the iterators below are stepped and dereferenced without a check against the
    // end.
    ASSERT_EQ(g->data.size(), 51u);
    const std::vector<std::string> firstKeys = {"version", "PendingGame", "SigneAdverse",
                                                "TournoiStep", "TournoiCurrentScore"};
    auto it = g->data.begin();
    for (const std::string& key : firstKeys) EXPECT_EQ((it++).key(), key);
    EXPECT_EQ(std::prev(g->data.end()).key(), "MessageTab");
    // The defaults hold the version as 2.0 while an upgrade writes the whole number 2. Both must
    // load as current.
    EXPECT_TRUE(g->data["version"].is_number_float());
    EXPECT_EQ(g->real("version"), 2.0);
    EXPECT_EQ(g->time("RoueTime"), kPast);
    EXPECT_EQ(g->data["AventureAdversaire-1"], (List{8, 0, 11, 0, 0, 0, 0, 8, 0, 11}));
    EXPECT_EQ(g->listSize("AventureStars10"), 10);
    EXPECT_EQ(g->listSize("AdversaireChallenge"), 18);
    for (const std::string& key : kLegacyKeys) EXPECT_FALSE(g->data.contains(key)) << key;
    EXPECT_EQ(readRecord(), g->data);
    EXPECT_FALSE(fs::exists(configFile()));  // nothing to upgrade, so settings untouched
    EXPECT_FALSE(fs::exists(damaged()));
}

// The range check and the count work together: values limited to 1 to 4 with four distinct ones
// mean that each sign came up.
TEST_F(GameDataManagerTest, TheOpponentsSignIsDrawnFromOneToFour) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random random(seed);
        testing::internal::CaptureStdout();
        // One file per seed. With a shared file, the second manager would load the sign saved by
        // the first and draw nothing new into its record.
        GameDataManager g(config_, random, dir_.root() / ("s" + std::to_string(seed)));
        testing::internal::GetCapturedStdout();
        int sign = g.whole("SigneAdverse");
        EXPECT_GE(sign, 1);
        EXPECT_LE(sign, 4);
        // The defaults keep the sign drawn for this manager; asking for them does not draw
        // another.
        EXPECT_EQ(g.defaultData()["SigneAdverse"], sign);
        seen.insert(sign);
    }
    EXPECT_EQ(seen.size(), 4u);
}

// The oldest starting point, so the effects of all later steps add up in one record.
TEST_F(GameDataManagerTest, ARecordFromVersion03ClimbsEveryStep) {
    // Stored values differ from the expected results wherever a step should replace them, for
    // example Monnaie 40 becoming 0 or FreezeNumber 9 becoming 2. SignalNumber, JokerNumber and
    // RoueTime are absent and have to be created.
    Record old = {{"version", 0.3},
                  {"SigneAdverse", 3},
                  {"TournoiStep", 4},
                  {"TournoiCurrentScore", 12},
                  {"Vie", 1},
                  {"VieMax", 2},
                  {"Monnaie", 40},
                  {"Heure", 5},
                  {"PubLeft", 0},
                  {"PubTime", 6},
                  {"FreezeNumber", 9},
                  {"PubLeft2", 0},
                  {"PendingGame", true},
                  {"AventureLevelMax", 7},
                  {"AventureStars0", List(10, 5)},
                  {"TrainingScore1", 3},
                  {"CurrentMode", 2},
                  {"MessageTab", List(8, 0)},
                  {"EntrainementOrdre", List{1, 2}},
                  {"Partie1", 17}};
    writeRecord(old);
    // Both settings start away from the values the upgrade gives them, so the change from 2.0 to 1
    // and from 2 to 0 can be seen.
    config_.difficulte = 2.0;
    config_.tournoi = 2;
    std::optional<GameDataManager> g;
    EXPECT_EQ(start(g), "");
    const Record& d = g->data;
    const Record& defaults = g->defaultData();

    EXPECT_TRUE(d["version"].is_number_integer());
    EXPECT_EQ(d["version"], 2);
    struct Expect {
        const char* key;
        int value;
    };
    // Mixes values set by the steps with values that must pass through untouched: SigneAdverse 3,
    // TournoiStep 4, TournoiCurrentScore 12 and the legacy Partie1 17.
    const std::vector<Expect> wholes = {
        {"Vie", 15},         {"VieMax", 15},          {"PubLeft", 1},
        {"PubLeft2", 1},     {"FreezeNumber", 2},     {"SignalNumber", 2},
        {"JokerNumber", 2},  {"Monnaie", 0},          {"Heure", kPast},
        {"PubTime", kPast},  {"RoueTime", kPast},     {"ExtraRoueTime", kPast},
        {"SigneAdverse", 3}, {"TournoiStep", 4},      {"TournoiCurrentScore", 12},
        {"Partie1", 17},     {"AventureLevelMax", 0}, {"TrainingScore1", 0},
        {"CurrentMode", 0},
    };
    for (const Expect& e : wholes) EXPECT_EQ(g->whole(e.key), e.value) << e.key;
    EXPECT_FALSE(g->truth("PendingGame"));
    // Lists are replaced whole: AventureStars0 came in as ten fives and the two-entry
    // EntrainementOrdre is not extended but exchanged for the default.
    for (const char* key : {"AventureStars0", "MessageTab", "EntrainementOrdre",
                            "ChallengeBestScore", "ChallengeScore1", "AventureAdversaire2"}) {
        EXPECT_EQ(d[key], defaults[key]) << key;
    }
    for (const auto& [key, value] : defaults.items()) EXPECT_TRUE(d.contains(key)) << key;

    EXPECT_EQ(config_.difficulte, 1);
    EXPECT_EQ(config_.tournoi, 0);
    // A second settings object reads the file again, so these checks cover what the upgrade saved
    // and not just what it changed in config_.
    ConfigManager written;
    EXPECT_EQ(written.difficulte.kind(), Setting::Kind::Whole);
    EXPECT_EQ(written.difficulte, 1);
    EXPECT_EQ(written.tournoi, 0);
    EXPECT_EQ(readRecord(), d);
}

// Each step applies to records at or below its version, so a later start skips the earlier resets.
TEST_F(GameDataManagerTest, LaterStartingPointsTakeOnlyTheStepsAfterThem) {
    struct Case {
        double version;
        int heure, monnaie, pubTime, freeze;
    };
    // Heure and Monnaie change only from 0.3, PubTime from 1.1, the boosters from 1.2.
    const std::vector<Case> cases = {
        {1.1, 77, 40, kPast, 2},
        {1.2, 77, 40, 88, 2},
        {1.4, 77, 40, 88, 9},
    };
    // Every case begins with the same values. From 1.1, Heure stays 77 but PubTime 88 becomes
    // kPast and FreezeNumber 9 becomes 2; from 1.4 all three stay. Vie turns from 3 to 15 even
    // from 1.4, so the last step is the one that sets it.
    for (const Case& c : cases) {
        writeRecord({{"version", c.version},
                     {"Heure", 77},
                     {"Monnaie", 40},
                     {"PubTime", 88},
                     {"FreezeNumber", 9},
                     {"Vie", 3}});
        std::optional<GameDataManager> g;
        start(g);
        EXPECT_EQ(g->data["version"], 2) << c.version;
        EXPECT_EQ(g->whole("Heure"), c.heure) << c.version;
        EXPECT_EQ(g->whole("Monnaie"), c.monnaie) << c.version;
        EXPECT_EQ(g->whole("PubTime"), c.pubTime) << c.version;
        EXPECT_EQ(g->whole("FreezeNumber"), c.freeze) << c.version;
        EXPECT_EQ(g->whole("Vie"), 15) << c.version;
    }
}

// The former challenge had two variants with separate bests; the new lists keep the higher one in
// entry 0 and start the other two entries at 0.
TEST_F(GameDataManagerTest, TheStepToVersion2CarriesTheFormerChallenge) {
    struct Case {
        const char* name;
        Record legacy;
        List bestScore, bestTour, score1, score2;
    };
    // Parentheses matter: List{6, 0} would be the two entries 6 and 0 instead of six zeros.
    const List zeros(6, 0);
    // Round scores are carried only when Score1 and Score2 are both present, and entry 0 of each
    // is dropped: {9, 1, 2, 3, 4, 5, 6} becomes {1, 2, 3, 4, 5, 6}. A short list is padded, so {0,
    // 3} gives {3, 0, 0, 0, 0, 0}. A Score2 of the wrong kind still counts as present but yields
    // zeros, and a best score that is text counts as 0.
    const std::vector<Case> cases = {
        {"both best scores",
         {{"TournoiBestScore", 30}, {"FTournoiBestScore", 45}},
         {45, 0, 0},
         {0, 0, 0},
         zeros,
         zeros},
        {"Expert best higher",
         {{"TournoiBestScore", 50}, {"FTournoiBestScore", 45}},
         {50, 0, 0},
         {0, 0, 0},
         zeros,
         zeros},
        {"one best score", {{"FTournoiBestScore", 21}}, {21, 0, 0}, {0, 0, 0}, zeros, zeros},
        {"only best round", {{"TournoiBestTour", 4}}, {0, 0, 0}, {4, 0, 0}, zeros, zeros},
        {"both best rounds",
         {{"TournoiBestTour", 4}, {"FTournoiBestTour", 7}},
         {0, 0, 0},
         {7, 0, 0},
         zeros,
         zeros},
        {"Score1 alone",
         {{"Score1", List{0, 5, 5, 5, 5, 5, 5}}},
         {0, 0, 0},
         {0, 0, 0},
         zeros,
         zeros},
        {"both round scores",
         {{"Score1", List{9, 1, 2, 3, 4, 5, 6}}, {"Score2", List{9, 6, 5, 4, 3, 2, 1}}},
         {0, 0, 0},
         {0, 0, 0},
         {1, 2, 3, 4, 5, 6},
         {6, 5, 4, 3, 2, 1}},
        {"short and damaged round scores",
         {{"Score1", List{0, 3}}, {"Score2", "x"}, {"TournoiBestScore", "y"}},
         {0, 0, 0},
         {0, 0, 0},
         {3, 0, 0, 0, 0, 0},
         zeros},
    };
    for (const Case& c : cases) {
        // Version 1.4 leaves only the last step to run, so no earlier reset can hide a mistake in
        // the carrying over.
        Record r = {{"version", 1.4}, {"SigneAdverse", 2}, {"TournoiStep", 3}};
        r.update(c.legacy);
        writeRecord(r);
        std::optional<GameDataManager> g;
        start(g);
        const Record& d = g->data;
        EXPECT_EQ(d["ChallengeBestScore"], c.bestScore) << c.name;
        EXPECT_EQ(d["ChallengeBestTour"], c.bestTour) << c.name;
        EXPECT_EQ(d["ChallengeScore1"], c.score1) << c.name;
        EXPECT_EQ(d["ChallengeScore2"], c.score2) << c.name;
        EXPECT_EQ(g->whole("TournoiStep"), 3) << c.name;
        // Carrying over copies and does not move: the legacy keys remain with their old values,
        // even those of a wrong kind.
        for (const auto& [key, value] : c.legacy.items()) EXPECT_EQ(d[key], value) << c.name;
    }
}

// The version may be stored as 2 or 2.0, and loading must neither upgrade the record nor change
// that kind.
TEST_F(GameDataManagerTest, ACurrentRecordLoadsUnchangedAndIsSavedOnce) {
    for (const Record& version : {Record(2), Record(2.0)}) {
        engine::Random random(3);
        // The temporary manager uses a path of its own, so it supplies a full set of defaults
        // without creating or changing save.dat.
        Record r = currentRecord(GameDataManager(config_, random, dir_.root() / "x").data);
        r["version"] = version;
        // A key the defaults do not have must survive loading and saving.
        r["SomethingNew"] = "kept";
        writeRecord(r);  // indented, so the start-up save shows in the text
        std::optional<GameDataManager> g;
        EXPECT_EQ(start(g), "");
        EXPECT_EQ(g->data, r);
        // Compared separately because JSON numbers 2 and 2.0 are equal, so the check above would
        // not notice a changed kind.
        EXPECT_EQ(g->data["version"].is_number_float(), version.is_number_float());
        EXPECT_EQ(g->data.dump(), r.dump());  // same keys in the same order
        EXPECT_EQ(readText(saveFile()), r.dump());
        EXPECT_FALSE(fs::exists(configFile()));
    }
}

// Versions are matched exactly: 1.3 lies between known ones, 3 is above them, and the text "1.4"
// is not the number 1.4.
TEST_F(GameDataManagerTest, AnUnknownVersionTakesNoStep) {
    for (const Record& version : {Record(1.3), Record(3), Record("1.4"), Record(nullptr)}) {
        writeRecord({{"version", version}, {"FreezeNumber", 9}, {"Vie", 3}});
        std::optional<GameDataManager> g;
        start(g);
        EXPECT_EQ(g->data["version"], version);
        EXPECT_EQ(g->whole("FreezeNumber"), 9);
        // Any upgrade would have made this 15, so 3 shows that no step ran.
        EXPECT_EQ(g->whole("Vie"), 3);
        // The three stored keys all belong to the defaults, so filling the gaps gives exactly the
        // 51 keys of a fresh record. Completing does not depend on a known version.
        EXPECT_EQ(g->data.size(), 51u);
        EXPECT_FALSE(fs::exists(configFile()));
    }
}

TEST_F(GameDataManagerTest, MissingKeysAreFilledFromTheDefaults) {
    struct Case {
        const char* name;
        Record record;
    };
    // A record without a version takes no step: TrainingScore1 stays 3, whereas the climb from 0.3
    // sets it to 0. The empty case needs Record::object(), since a default-built Record is null
    // and not an object.
    const std::vector<Case> cases = {
        {"old record without the keys no step makes",
         {{"version", 1.4}, {"TournoiBestScore", 30}, {"Vie", 2}}},
        {"record without version", {{"TrainingScore1", 3}, {"Partie2", 8}}},
        {"empty record", Record::object()},
    };
    for (const Case& c : cases) {
        writeRecord(c.record);
        std::optional<GameDataManager> g;
        EXPECT_EQ(start(g), "") << c.name;
        const Record& defaults = g->defaultData();
        for (const auto& [key, value] : defaults.items()) {
            // ASSERT, because operator[] on the record below would insert a null for a missing key
            // and change what is being checked.
            ASSERT_TRUE(g->data.contains(key)) << c.name << " " << key;
        }
        for (const auto& [key, value] : c.record.items()) {
            // The step from 1.4 rewrites these two, so they are the only stored values allowed to
            // differ.
            if (key != "version" && key != "Vie") {
                EXPECT_EQ(g->data[key], value) << c.name;
            }
        }
        EXPECT_EQ(g->data["SigneAdverse"], defaults["SigneAdverse"]) << c.name;
        EXPECT_EQ(g->whole("TournoiStep"), 1) << c.name;
        EXPECT_EQ(g->whole("TournoiCurrentScore"), 0) << c.name;
        EXPECT_EQ(readRecord(), g->data) << c.name;
    }
}

TEST_F(GameDataManagerTest, ValuesKeepTheirKindAcrossSaveAndLoad) {
    std::optional<GameDataManager> g;
    start(g);
    g->data["TrainingScore1"] = 3;
    g->data["AventureScore1"] = 4.0;
    g->data["AventureLevelNow"] = -2;
    g->data["AventureFirstrealGame"] = true;
    g->data["AventureStars1"] = List{5, 4, 3};
    g->data["Custom"] = Record::array({1.5, "text", false});
    g->saveData();
    // A copy is needed: start() destroys the manager, and its record with it, before loading the
    // file.
    Record saved = g->data;
    start(g);
    EXPECT_EQ(g->data, saved);
    EXPECT_TRUE(g->data["TrainingScore1"].is_number_integer());
    // 4.0 has to be written with its decimal point, or it would come back as the whole number 4,
    // which compares equal but is another kind.
    EXPECT_TRUE(g->data["AventureScore1"].is_number_float());
    EXPECT_EQ(g->whole("AventureLevelNow"), -2);
    EXPECT_TRUE(g->data["AventureFirstrealGame"].is_boolean());
    EXPECT_EQ(g->listSize("AventureStars1"), 3);
    EXPECT_EQ(g->data["Custom"][1], "text");
}

TEST_F(GameDataManagerTest, ADamagedFileIsKeptAsideAndTheGameGoesOn) {
    Record good = {{"version", 2}, {"TrainingScore1", 3}};
    const std::string full = good.dump();
    // Valid JSON is not enough: a list, a number or a text at the top level is refused, and so is
    // a list inside a list. An empty file counts as damaged too, unlike a missing one.
    const std::vector<std::string> damages = {
        full.substr(0, full.size() / 2),  // cut short
        "",
        "\x01\x02garbage\xff",
        "[1, 2, 3]",
        "42",
        "\"text\"",
        full + " trailing",
        // Nested deeper than a record's values and lists: each walk of such a record
        // (copy, compare, save) would run out of stack at every start.
        "{\"version\": 2, \"Deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
        std::string(100000, '['),
        R"({"version": 2, "Lists": [[1, 2], [3]]})",
    };
    for (const std::string& text : damages) {
        writeText(text);
        std::optional<GameDataManager> g;
        // Two lines are expected: the failure itself, then where the file went. The shortened text
        // in the failure message keeps the 100000 brackets out of the output.
        EXPECT_EQ(start(g),
                  "something went wrong\nkept the unreadable file as " + damaged().string() + "\n")
            << text.substr(0, 60);
        EXPECT_EQ(g->data, g->defaultData()) << text.substr(0, 60);
        EXPECT_EQ(readText(damaged()), text);  // replaces the copy of the case before
        EXPECT_EQ(readRecord(), g->defaultData()) << text.substr(0, 60);
    }
}

// Readers convert what they can and otherwise give 0 or false, so a wrong kind in the file never
// throws.
TEST_F(GameDataManagerTest, SafeReadersNeverFailOnAWrongKind) {
    std::optional<GameDataManager> g;
    start(g);
    Record& d = g->data;
    d["TournoiStep"] = "x";
    // Fractions are cut towards zero: 2.9 reads as 2 and -2.9 as -2, not -3.
    d["TrainingScore1"] = 2.9;
    d["TrainingScore2"] = -2.9;
    d["AventureScore1"] = true;
    d["AventureScore2"] = 5000000000LL;
    d["Vie"] = 1e300;
    d["ChallengeScore1"] = Record::array({1, "a", 2.5, nullptr});
    d["ChallengeScore2"] = 7;
    d.erase("Monnaie");

    EXPECT_EQ(g->whole("TournoiStep"), 0);
    EXPECT_EQ(g->whole("TrainingScore1"), 2);
    EXPECT_EQ(g->whole("TrainingScore2"), -2);
    EXPECT_EQ(g->whole("AventureScore1"), 0);
    // Too large for an int, so whole() stops at INT_MAX, while time() returns all of 5000000000.
    // The same limit applies to 1e300, whose plain cast to int would be undefined.
    EXPECT_EQ(g->whole("AventureScore2"), INT_MAX);
    EXPECT_EQ(g->time("AventureScore2"), 5000000000LL);
    EXPECT_EQ(g->whole("Vie"), INT_MAX);
    EXPECT_EQ(g->whole("Monnaie"), 0);
    EXPECT_EQ(g->whole("NoSuchKey"), 0);
    EXPECT_DOUBLE_EQ(g->real("TrainingScore1"), 2.9);
    EXPECT_DOUBLE_EQ(g->real("TournoiStep"), 0.0);
    // truth() accepts a boolean or a non-zero number; whole() above gives 0 for the same true, so
    // the two are not interchangeable.
    EXPECT_TRUE(g->truth("AventureScore1"));
    EXPECT_TRUE(g->truth("TrainingScore1"));
    EXPECT_FALSE(g->truth("TournoiStep"));
    EXPECT_FALSE(g->truth("NoSuchKey"));

    // Index and expected value for {1, "a", 2.5, null}: text and null read as 0, 2.5 as 2, and an
    // index below 0 or past the end as 0.
    const std::vector<std::pair<int, int>> entries = {{0, 1}, {1, 0},  {2, 2},      {3, 0},
                                                      {4, 0}, {-1, 0}, {INT_MAX, 0}};
    for (auto [index, value] : entries) EXPECT_EQ(g->listWhole("ChallengeScore1", index), value);
    EXPECT_EQ(g->listWhole("ChallengeScore2", 0), 0);
    EXPECT_EQ(g->listWhole("NoSuchKey", 0), 0);
    EXPECT_EQ(g->listSize("ChallengeScore1"), 4);
    EXPECT_EQ(g->listSize("ChallengeScore2"), 0);
}

TEST_F(GameDataManagerTest, SettingAListEntryOutsideTheListChangesNothing) {
    std::optional<GameDataManager> g;
    start(g);
    // Entry 5 is the last of six, so the accepted edge is tested right before index 6 is refused.
    g->setListWhole("ChallengeScore1", 5, 4);
    EXPECT_EQ(g->listWhole("ChallengeScore1", 5), 4);
    const Record before = g->data;
    for (auto [key, index] : std::vector<std::pair<const char*, int>>{
             {"ChallengeScore1", 6}, {"ChallengeScore1", -1}, {"Vie", 0}, {"NoSuchKey", 0}}) {
        testing::internal::CaptureStdout();
        g->setListWhole(key, index, 9);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "no entry " + std::to_string(index) + " in " + key + "\n");
    }
    // A refused write must not create the missing key or turn Vie into a list.
    EXPECT_EQ(g->data, before);
}

TEST_F(GameDataManagerTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    std::optional<GameDataManager> g;
    start(g);
    // Read after start(), which has itself just written the file.
    const std::string before = readText(saveFile());
    // The new text goes to this temporary path first; a directory standing there blocks the write
    // before save.dat is touched.
    fs::path temp = engine::temporaryFor(saveFile());
    fs::create_directories(temp);  // the write cannot even start
    g->data["TrainingScore1"] = 4;
    testing::internal::CaptureStdout();
    g->saveData();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "something went wrong\n");
    EXPECT_EQ(readText(saveFile()), before);
    // The change stays in memory although it did not reach the disk.
    EXPECT_EQ(g->whole("TrainingScore1"), 4);
}

TEST_F(GameDataManagerTest, AnUnwritableFolderIsReportedAndTheGameGoesOn) {
    // A plain file used as a parent folder: no path below it can be created.
    fs::path blocker = dir_.root() / "file";
    ASSERT_TRUE(engine::writeFileAtomic(blocker, "x"));
    for (const fs::path& p : {dir_.root() / "missing" / "save.dat", blocker / "save.dat"}) {
        testing::internal::CaptureStdout();
        GameDataManager g(config_, random_, p);
        // One line for the file that could not be read and one for the start-up save that failed.
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "something went wrong\nsomething went wrong\n")
            << p;
        EXPECT_EQ(g.data, g.defaultData());
        // Saving does not create the missing parent folder either.
        EXPECT_FALSE(fs::exists(p));
    }
}

}  // namespace
}  // namespace zibs
