/*
 * Brings the progress record from disk into memory and keeps it in a shape the screens can rely
 * on. The constructor runs the whole chain: load or fall back to the defaults, climb the old
 * versions, fill in absent keys, then save. After that the record is open to direct changes, while
 * the const readers turn missing or odd values into 0 or false instead of throwing. The defaults
 * serve three times: as a new record, as the source of absent keys and as the values the last
 * upgrade step puts back.
 */
#include "services/GameDataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "services/RecordReader.h"

namespace zibs {

namespace {

using Record = GameDataManager::Record;
using List = std::vector<int>;

constexpr int kPastTime = 1590503414;

// The keys made here define the current format: fillMissing() copies the absent ones from this
// record, and upgradeTo2() looks its reset keys up in it.
Record makeDefaults(engine::Random& random) {
    Record r = Record::object();
    // Stored as a real here and as the whole number 2 by upgradeTo2(); isVersion() compares both
    // as doubles, so they count as the same version.
    r["version"] = 2.0;
    r["PendingGame"] = false;
    r["SigneAdverse"] = random.whole(1, 5);
    r["TournoiStep"] = 1;
    r["TournoiCurrentScore"] = 0;
    r["Vie"] = 15;
    r["Monnaie"] = 0;
    r["Heure"] = kPastTime;
    r["VieMax"] = 15;
    r["PubLeft"] = 3;
    r["PubTime"] = kPastTime;
    r["FreezeNumber"] = 2;
    r["SignalNumber"] = 2;
    r["JokerNumber"] = 2;
    r["RoueTime"] = kPastTime;
    r["ExtraRoueTime"] = kPastTime;
    r["PubLeft2"] = 3;
    r["AventureScore1"] = 0;
    r["AventureScore2"] = 0;
    // One list of ten entries for each world from 0 to 10; the loop in upgradeTo2() runs over the
    // same range and must change with this one.
    for (int w = 0; w <= 10; ++w) r["AventureStars" + std::to_string(w)] = List(10, 0);
    r["AventureAdversaire-1"] = List{8, 0, 11, 0, 0, 0, 0, 8, 0, 11};
    r["AventureAdversaire0"] = List{8, 11, 0, 2, 1, 3, 12, 5, 6, 14};
    r["AventureAdversaire1"] = List{8, 10, 2, 1, 7, 9, 5, 13, 4, 14};
    r["AventureAdversaire2"] = List{11, 10, 0, 7, 12, 9, 4, 6, 3, 14};
    r["AventureLevelMax"] = 0;
    r["AventureLevelNow"] = 0;
    r["AventureWorldMaxPossible"] = 2;
    r["AventureFirstrealGame"] = false;
    r["AdversaireTraining"] = 0;
    r["TrainingScore1"] = 0;
    r["TrainingScore2"] = 0;
    r["ChallengeScore1"] = List(6, 0);
    r["ChallengeScore2"] = List(6, 0);
    r["ChallengeBestScore"] = List{0, 0, 0};
    r["ChallengeBestTour"] = List{0, 0, 0};
    r["CurrentChallenge"] = 0;
    // Three challenges of six steps laid end to end: entries 0 to 5, 6 to 11 and 12 to 17.
    r["AdversaireChallenge"] = List{8, 11, 0, 2, 1, 12, 10, 7, 12, 8, 5, 11, 0, 7, 2, 3, 9, 13};
    r["CurrentMode"] = 0;
    // This list and the next are read by the same position: position 1 holds pair 10 here and
    // unlock level 11 there, so reordering one means reordering the other.
    r["EntrainementOrdre"] = List{8, 10, 11, 0, 2, 1, 7, 12, 9, 3, 5, 13, 6, 4, 14};
    r["EntrainementApparition"] = List{0, 11, 1, 0, 3, 4, 14, 6, 15, 5, 7, 16, 8, 18, 9};
    r["MessageTab"] = List{1, 1, 1, 1, 3, 2, 2, 2};
    return r;
}

// A stored number as a whole number, cut toward zero and kept in range; 0 for anything else.
std::int64_t wholeOf(const Record* v) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Accepts null so that the result of find() or entry() can be passed straight in.
    if (v == nullptr || !v->is_number()) return 0;
    // Must come before the integer test, which is true for unsigned numbers as well. Values above
    // the signed maximum are held at it here, where a plain conversion would turn them negative.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(Limits::max()) ? Limits::max()
                                                             : static_cast<std::int64_t>(u);
    }
    if (v->is_number_integer()) return v->get<std::int64_t>();
    double d = v->get<double>();
    // A NaN would pass through the clamp unchanged, and casting it to an integer is undefined.
    if (std::isnan(d)) return 0;
    // The bounds lie just inside the 64-bit range of about 9.22e18, so the cast below is defined
    // even for an infinity. A stored 2.9 becomes 2 and -2.9 becomes -2.
    d = std::clamp(d, -9.2e18, 9.2e18);
    return static_cast<std::int64_t>(d);
}

// Holds at the limits of int instead of wrapping: 3000000000 becomes 2147483647 where int has 32
// bits.
int toInt(std::int64_t v) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(v, Limits::min(), Limits::max()));
}

// Exact equality works because a version such as 1.4 read from text gives the same double as the
// literal. A missing or non-numeric version matches no step, so the record passes through
// upgrade() unchanged.
bool isVersion(const Record& r, double v) {
    auto it = r.find("version");
    return it != r.end() && it->is_number() && it->get<double>() == v;
}

bool holds(const Record& r, const char* key) {
    return r.contains(key);
}

// The larger of two legacy whole keys, the one present when only one is, else 0.
int largerOf(const GameDataManager& g, const char* a, const char* b) {
    bool hasA = holds(g.data, a);
    bool hasB = holds(g.data, b);
    if (hasA && hasB) return std::max(g.whole(a), g.whole(b));
    if (hasA) return g.whole(a);
    if (hasB) return g.whole(b);
    return 0;
}

// Entries 1 to 6 of a legacy round-score list, as the six rounds of a challenge.
List roundScores(const GameDataManager& g, const char* key) {
    // Entry 0 of the old list is skipped: {9, 1, 2, 3, 4, 5, 6} gives 1 to 6. Entries a shorter
    // list lacks stay 0.
    List out(6, 0);
    for (int i = 0; i < 6; ++i) out[static_cast<std::size_t>(i)] = g.listWhole(key, i + 1);
    return out;
}

// Keys the step to the current format puts back to their defaults.
const char* const kResetKeys[] = {"AdversaireTraining",
                                  "AdversaireChallenge",
                                  "AventureAdversaire-1",
                                  "AventureAdversaire0",
                                  "AventureAdversaire1",
                                  "AventureAdversaire2",
                                  "AventureLevelMax",
                                  "AventureLevelNow",
                                  "AventureScore1",
                                  "AventureScore2",
                                  "TrainingScore1",
                                  "TrainingScore2",
                                  "AventureWorldMaxPossible",
                                  "CurrentChallenge",
                                  "CurrentMode",
                                  "EntrainementOrdre",
                                  "EntrainementApparition",
                                  "AventureFirstrealGame",
                                  "MessageTab"};

// Carries the old best results and round scores over, then resets the rest of the play state. The
// settings are written here, before the constructor saves the record; a run cut short in between
// finds version 1.4 again and repeats the step. The old keys are read but not removed, so the
// repeat has the same input.
void upgradeTo2(GameDataManager& g, ConfigManager& config) {
    Record& d = g.data;
    d["version"] = 2;
    d["PubLeft"] = 1;
    d["PubLeft2"] = 1;
    d["PendingGame"] = false;
    config.difficulte = 1;
    config.tournoi = 0;
    config.saveConfig();
    // The old formats kept a single best, which becomes that of challenge 0; the other two start
    // at 0.
    d["ChallengeBestScore"] = List{largerOf(g, "FTournoiBestScore", "TournoiBestScore"), 0, 0};
    d["ChallengeBestTour"] = List{largerOf(g, "TournoiBestTour", "FTournoiBestTour"), 0, 0};
    // Scores count only as a pair: when one side's list is absent, both sides start from zeros.
    bool bothScores = holds(d, "Score1") && holds(d, "Score2");
    d["ChallengeScore1"] = bothScores ? roundScores(g, "Score1") : List(6, 0);
    d["ChallengeScore2"] = bothScores ? roundScores(g, "Score2") : List(6, 0);
    const Record& defaults = g.defaultData();
    // at() throws for an absent key, so a name added to kResetKeys must also be made in
    // makeDefaults().
    for (const char* key : kResetKeys) d[key] = defaults.at(key);
    for (int w = 0; w <= 10; ++w) {
        std::string key = "AventureStars" + std::to_string(w);
        d[key] = defaults.at(key);
    }
    d["VieMax"] = 15;
    d["Vie"] = 15;
}

std::string dumpRecord(const Record& r) {
    // Replaces broken UTF-8 in a text rather than failing the save.
    return r.dump(-1, ' ', false, Record::error_handler_t::replace);
}

}  // namespace

// defaults_ is built before the body runs because loadData() may return it. Filling comes after
// the upgrade, so the steps see only what the file held, and the save comes last, so the file
// receives the finished record.
GameDataManager::GameDataManager(ConfigManager& config, engine::Random& random,
                                 std::filesystem::path file, Saving saving)
    : file_(std::move(file)), saving_(saving), defaults_(makeDefaults(random)) {
    data = loadData();
    upgrade(config);
    fillMissing();
    saveData();
}

GameDataManager::Record GameDataManager::loadData() {
    std::error_code ec;
    bool present = std::filesystem::exists(file_, ec);
    std::string text;
    if (engine::readFile(file_, text)) {
        std::optional<Record> r = readRecordText(text);
        // Valid JSON that is not an object, such as a list, is refused too, since everything else
        // looks values up by key.
        if (r && r->is_object()) return std::move(*r);
    }
    engine::console("something went wrong");
    // Has to happen before the constructor's save, which would otherwise write the defaults over
    // the unreadable file.
    if (present && saving_ == Saving::On) engine::setAside(file_);
    return defaults_;
}

void GameDataManager::saveData() {
    if (saving_ == Saving::Off) return;
    if (!engine::writeFileAtomic(file_, dumpRecord(data))) engine::console("something went wrong");
}

// Each step takes the record one version further, so an old record climbs the whole way.
void GameDataManager::upgrade(ConfigManager& config) {
    // Each test matches the version the step above has just set, so the steps must stay in
    // ascending order: 0.3, 1.1, 1.2, 1.4, 2.
    if (isVersion(data, 0.3)) {
        data["version"] = 1.1;
        data["Vie"] = 3;
        data["Monnaie"] = 0;
        data["Heure"] = kPastTime;
        data["VieMax"] = 3;
    }
    if (isVersion(data, 1.1)) {
        data["version"] = 1.2;
        data["PubLeft"] = 3;
        data["PubTime"] = kPastTime;
    }
    if (isVersion(data, 1.2)) {
        data["version"] = 1.4;
        for (const char* key : {"FreezeNumber", "SignalNumber", "JokerNumber"}) data[key] = 2;
        data["RoueTime"] = kPastTime;
        data["ExtraRoueTime"] = kPastTime;
        data["PubLeft2"] = 3;
    }
    if (isVersion(data, 1.4)) upgradeTo2(*this, config);
}

// Screens read every key of the current format without checking for it, so a record that
// lacks some (no version, or an old record missing keys no step creates) gets them from
// the defaults. Keys of older formats are left alone.
void GameDataManager::fillMissing() {
    for (const auto& [key, value] : defaults_.items()) {
        // Only absence counts: a key present with a value of the wrong kind is kept, and the
        // readers answer 0 or false for it.
        if (!data.contains(key)) data[key] = value;
    }
}

// The pointer leads into the live record, so it must be used before data is changed.
const GameDataManager::Record* GameDataManager::find(std::string_view key) const {
    auto it = data.find(std::string(key));
    return it == data.end() ? nullptr : &*it;
}

const GameDataManager::Record* GameDataManager::entry(std::string_view key, int index) const {
    const Record* list = find(key);
    // The sign is checked before the cast, which would turn -1 into a huge index.
    if (list == nullptr || !list->is_array() || index < 0) return nullptr;
    auto i = static_cast<std::size_t>(index);
    return i < list->size() ? &(*list)[i] : nullptr;
}

int GameDataManager::whole(std::string_view key) const {
    return toInt(wholeOf(find(key)));
}

// Keeps the full 64 bits, where whole() would hold a large time at the limit of int.
std::int64_t GameDataManager::time(std::string_view key) const {
    return wholeOf(find(key));
}

double GameDataManager::real(std::string_view key) const {
    const Record* v = find(key);
    return v != nullptr && v->is_number() ? v->get<double>() : 0.0;
}

// Takes a number as well as a boolean: 1 reads as true, 0 as false, and a text or a list as false.
bool GameDataManager::truth(std::string_view key) const {
    const Record* v = find(key);
    if (v == nullptr) return false;
    if (v->is_boolean()) return v->get<bool>();
    return v->is_number() && v->get<double>() != 0.0;
}

int GameDataManager::listWhole(std::string_view key, int index) const {
    return toInt(wholeOf(entry(key, index)));
}

int GameDataManager::listSize(std::string_view key) const {
    const Record* list = find(key);
    return list != nullptr && list->is_array() ? toInt(static_cast<std::int64_t>(list->size())) : 0;
}

void GameDataManager::setListWhole(std::string_view key, int index, int value) {
    // Checked first because the non-const operator[] used below would add a missing key, or
    // lengthen the list with nulls up to the index.
    if (entry(key, index) == nullptr) {
        engine::console("no entry " + std::to_string(index) + " in " + std::string(key));
        return;
    }
    data[std::string(key)][static_cast<std::size_t>(index)] = value;
}

}  // namespace zibs
