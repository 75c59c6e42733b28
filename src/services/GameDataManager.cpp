#include "services/GameDataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "services/Booster.h"
#include "services/RecordReader.h"
#include "services/SaveKeys.h"

namespace zibs {

namespace {

using Record = GameDataManager::Record;
using List = std::vector<int>;

constexpr int kPastTime = 1590503414;
// Each booster's stock in a new record and after the step that brought the boosters.
constexpr int kBoosterStock = 2;

void put(Record& r, std::string_view key, Record value) {
    r[std::string(key)] = std::move(value);
}

Record makeDefaults(engine::Random& random) {
    Record r = Record::object();
    put(r, keys::version, 2.0);
    put(r, keys::PendingGame, false);
    put(r, keys::SigneAdverse, random.whole(1, 5));
    put(r, keys::TournoiStep, 1);
    put(r, keys::TournoiCurrentScore, 0);
    put(r, keys::Vie, 15);
    put(r, keys::Monnaie, 0);
    put(r, keys::Heure, kPastTime);
    put(r, keys::VieMax, 15);
    put(r, keys::PubLeft, 3);
    put(r, keys::PubTime, kPastTime);
    for (Booster b : kBoosters) put(r, stockKey(b), kBoosterStock);
    put(r, keys::RoueTime, kPastTime);
    put(r, keys::ExtraRoueTime, kPastTime);
    put(r, keys::PubLeft2, 3);
    put(r, keys::AventureScore1, 0);
    put(r, keys::AventureScore2, 0);
    for (int w = 0; w <= keys::lastStarWorld; ++w) put(r, keys::AventureStars(w), List(10, 0));
    put(r, keys::AventureAdversaire(keys::tutorialPage), List{8, 0, 11, 0, 0, 0, 0, 8, 0, 11});
    put(r, keys::AventureAdversaire(0), List{8, 11, 0, 2, 1, 3, 12, 5, 6, 14});
    put(r, keys::AventureAdversaire(1), List{8, 10, 2, 1, 7, 9, 5, 13, 4, 14});
    put(r, keys::AventureAdversaire(2), List{11, 10, 0, 7, 12, 9, 4, 6, 3, 14});
    put(r, keys::AventureLevelMax, 0);
    put(r, keys::AventureLevelNow, 0);
    put(r, keys::AventureWorldMaxPossible, 2);
    put(r, keys::AventureFirstrealGame, false);
    put(r, keys::AdversaireTraining, 0);
    put(r, keys::TrainingScore1, 0);
    put(r, keys::TrainingScore2, 0);
    put(r, keys::ChallengeScore1, List(6, 0));
    put(r, keys::ChallengeScore2, List(6, 0));
    put(r, keys::ChallengeBestScore, List{0, 0, 0});
    put(r, keys::ChallengeBestTour, List{0, 0, 0});
    put(r, keys::CurrentChallenge, 0);
    put(r, keys::AdversaireChallenge,
        List{8, 11, 0, 2, 1, 12, 10, 7, 12, 8, 5, 11, 0, 7, 2, 3, 9, 13});
    put(r, keys::CurrentMode, 0);
    put(r, keys::EntrainementOrdre, List{8, 10, 11, 0, 2, 1, 7, 12, 9, 3, 5, 13, 6, 4, 14});
    put(r, keys::EntrainementApparition, List{0, 11, 1, 0, 3, 4, 14, 6, 15, 5, 7, 16, 8, 18, 9});
    put(r, keys::MessageTab, List{1, 1, 1, 1, 3, 2, 2, 2});
    return r;
}

// A stored number as a whole number, cut toward zero and kept in range; 0 for anything else.
std::int64_t wholeOf(const Record* v) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (v == nullptr || !v->is_number()) return 0;
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(Limits::max()) ? Limits::max()
                                                             : static_cast<std::int64_t>(u);
    }
    if (v->is_number_integer()) return v->get<std::int64_t>();
    double d = v->get<double>();
    if (std::isnan(d)) return 0;
    d = std::clamp(d, -9.2e18, 9.2e18);
    return static_cast<std::int64_t>(d);
}

int toInt(std::int64_t v) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(v, Limits::min(), Limits::max()));
}

bool isVersion(const Record& r, double v) {
    auto it = r.find(std::string(keys::version));
    return it != r.end() && it->is_number() && it->get<double>() == v;
}

bool holds(const Record& r, std::string_view key) {
    return r.contains(std::string(key));
}

// The larger of two legacy whole keys, the one present when only one is, else 0.
int largerOf(const GameDataManager& g, std::string_view a, std::string_view b) {
    bool hasA = holds(g.data, a);
    bool hasB = holds(g.data, b);
    if (hasA && hasB) return std::max(g.whole(a), g.whole(b));
    if (hasA) return g.whole(a);
    if (hasB) return g.whole(b);
    return 0;
}

// Entries 1 to 6 of a legacy round-score list, as the six rounds of a challenge.
List roundScores(const GameDataManager& g, std::string_view key) {
    List out(6, 0);
    for (int i = 0; i < 6; ++i) out[static_cast<std::size_t>(i)] = g.listWhole(key, i + 1);
    return out;
}

// Keys the step to the current format puts back to their defaults, with every world's stars.
std::vector<std::string> resetKeys() {
    std::vector<std::string> out;
    for (std::string_view key : {keys::AdversaireTraining, keys::AdversaireChallenge})
        out.emplace_back(key);
    for (int w = keys::tutorialPage; w <= 2; ++w) out.push_back(keys::AventureAdversaire(w));
    for (std::string_view key :
         {keys::AventureLevelMax, keys::AventureLevelNow, keys::AventureScore1,
          keys::AventureScore2, keys::TrainingScore1, keys::TrainingScore2,
          keys::AventureWorldMaxPossible, keys::CurrentChallenge, keys::CurrentMode,
          keys::EntrainementOrdre, keys::EntrainementApparition, keys::AventureFirstrealGame,
          keys::MessageTab})
        out.emplace_back(key);
    for (int w = 0; w <= keys::lastStarWorld; ++w) out.push_back(keys::AventureStars(w));
    return out;
}

void upgradeTo2(GameDataManager& g, ConfigManager& config) {
    Record& d = g.data;
    put(d, keys::version, 2);
    put(d, keys::PubLeft, 1);
    put(d, keys::PubLeft2, 1);
    put(d, keys::PendingGame, false);
    config.difficulte = 1;
    config.tournoi = 0;
    config.saveConfig();
    put(d, keys::ChallengeBestScore,
        List{largerOf(g, keys::legacy::FTournoiBestScore, keys::legacy::TournoiBestScore), 0, 0});
    put(d, keys::ChallengeBestTour,
        List{largerOf(g, keys::legacy::TournoiBestTour, keys::legacy::FTournoiBestTour), 0, 0});
    bool bothScores = holds(d, keys::legacy::Score1) && holds(d, keys::legacy::Score2);
    put(d, keys::ChallengeScore1, bothScores ? roundScores(g, keys::legacy::Score1) : List(6, 0));
    put(d, keys::ChallengeScore2, bothScores ? roundScores(g, keys::legacy::Score2) : List(6, 0));
    const Record& defaults = g.defaultData();
    for (const std::string& key : resetKeys()) d[key] = defaults.at(key);
    put(d, keys::VieMax, 15);
    put(d, keys::Vie, 15);
}

std::string dumpRecord(const Record& r) {
    // Replaces broken UTF-8 in a text rather than failing the save.
    return r.dump(-1, ' ', false, Record::error_handler_t::replace);
}

}  // namespace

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
        if (r && r->is_object()) return std::move(*r);
    }
    engine::console("something went wrong");
    if (present && saving_ == Saving::On) engine::setAside(file_);
    return defaults_;
}

void GameDataManager::saveData() {
    if (saving_ == Saving::Off) return;
    if (!engine::writeFileAtomic(file_, dumpRecord(data))) engine::console("something went wrong");
}

// Each step takes the record one version further, so an old record climbs the whole way.
void GameDataManager::upgrade(ConfigManager& config) {
    if (isVersion(data, 0.3)) {
        put(data, keys::version, 1.1);
        put(data, keys::Vie, 3);
        put(data, keys::Monnaie, 0);
        put(data, keys::Heure, kPastTime);
        put(data, keys::VieMax, 3);
    }
    if (isVersion(data, 1.1)) {
        put(data, keys::version, 1.2);
        put(data, keys::PubLeft, 3);
        put(data, keys::PubTime, kPastTime);
    }
    if (isVersion(data, 1.2)) {
        put(data, keys::version, 1.4);
        for (Booster b : kBoosters) put(data, stockKey(b), kBoosterStock);
        put(data, keys::RoueTime, kPastTime);
        put(data, keys::ExtraRoueTime, kPastTime);
        put(data, keys::PubLeft2, 3);
    }
    if (isVersion(data, 1.4)) upgradeTo2(*this, config);
}

// Screens read every key of the current format without checking for it, so a record that
// lacks some (no version, or an old record missing keys no step creates) gets them from
// the defaults. Keys of older formats are left alone.
void GameDataManager::fillMissing() {
    for (const auto& [key, value] : defaults_.items()) {
        if (!data.contains(key)) data[key] = value;
    }
}

const GameDataManager::Record* GameDataManager::find(std::string_view key) const {
    auto it = data.find(std::string(key));
    return it == data.end() ? nullptr : &*it;
}

const GameDataManager::Record* GameDataManager::entry(std::string_view key, int index) const {
    const Record* list = find(key);
    if (list == nullptr || !list->is_array() || index < 0) return nullptr;
    auto i = static_cast<std::size_t>(index);
    return i < list->size() ? &(*list)[i] : nullptr;
}

int GameDataManager::whole(std::string_view key) const {
    return toInt(wholeOf(find(key)));
}

std::int64_t GameDataManager::time(std::string_view key) const {
    return wholeOf(find(key));
}

double GameDataManager::real(std::string_view key) const {
    const Record* v = find(key);
    return v != nullptr && v->is_number() ? v->get<double>() : 0.0;
}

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
    if (entry(key, index) == nullptr) {
        engine::console("no entry " + std::to_string(index) + " in " + std::string(key));
        return;
    }
    data[std::string(key)][static_cast<std::size_t>(index)] = value;
}

}  // namespace zibs
