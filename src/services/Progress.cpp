/*
 * Puts names, types and ranges on the loosely typed record that GameDataManager holds. Scores,
 * levels, stars and stocks are checked on reading, and a value out of range is reported on the
 * console and replaced in the answer only; the record keeps it until a setter writes the key. Most
 * setters store what they are given, so the check on the next read is what catches a bad value.
 * Changes stay in memory until save() is called.
 */
#include "services/Progress.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/SaveKeys.h"

namespace zibs {

namespace {

constexpr int kLevelsPerWorld = 10;
// Levels -3 to -1 come before level 0 and have their own opponent list, the one keyed -1.
constexpr int kFirstLevel = -3;

// Knows only the adventure and training keys: a challenge would fall through to the training ones,
// so callers must handle that mode first. Any side other than 1 counts as the second.
std::string_view matchKey(GameMode mode, int side) {
    bool first = side == 1;
    if (mode == GameMode::Adventure) return first ? keys::AventureScore1 : keys::AventureScore2;
    return first ? keys::TrainingScore1 : keys::TrainingScore2;
}

std::string_view challengeKey(int side) {
    return side == 1 ? keys::ChallengeScore1 : keys::ChallengeScore2;
}

// For quantities, where the nearest valid value is still a fair reading: with last world 2, a
// stored top level of 45 is read as 30.
int inRange(int stored, int low, int high, std::string_view what) {
    if (stored >= low && stored <= high) return stored;
    int kept = std::clamp(stored, low, high);
    engine::console(std::string(what) + " " + std::to_string(stored) +
                    " is out of range: read as " + std::to_string(kept));
    return kept;
}

// A step, a level or a challenge that is none reads as the default one rather than the
// nearest: a damaged step must not read as a challenge won.
int orDefault(int stored, int low, int high, int fallback, std::string_view what) {
    if (stored >= low && stored <= high) return stored;
    engine::console(std::string(what) + " " + std::to_string(stored) + " is none: read as " +
                    std::to_string(fallback));
    return fallback;
}

int matchPoints(int stored, std::string_view key) {
    return inRange(stored, 0, kMaxMatchScore, key);
}

}  // namespace

GameMode gameMode(const ConfigManager& config) {
    int stored = config.tournoi.whole();
    // Checked before the cast, as the stored number is used directly as the enum value; the order
    // of GameMode is therefore part of the settings format.
    if (stored < 0 || stored > 2) {
        engine::console("mode " + std::to_string(stored) + " is out of range: read as training");
        return GameMode::Training;
    }
    return static_cast<GameMode>(stored);
}

TableVariant tableVariant(int stored) {
    if (stored < -1 || stored > 2) {
        engine::console("table variant " + std::to_string(stored) +
                        " is out of range: read as the classic table");
        return TableVariant::Classic;
    }
    return static_cast<TableVariant>(stored);
}

int Progress::matchScore(GameMode mode, int side) const {
    // A challenge keeps one score per step. Steps count from 1 and list entries from 0, so step 4
    // reads entry 3.
    if (mode == GameMode::Challenge) return stepScore(side, challengeStep() - 1);
    return matchPoints(g_.whole(matchKey(mode, side)), matchKey(mode, side));
}

void Progress::setMatchScore(GameMode mode, int side, int value) {
    if (mode == GameMode::Challenge)
        g_.setListWhole(challengeKey(side), challengeStep() - 1, value);
    else
        g_.data[std::string(matchKey(mode, side))] = value;
}

int Progress::challengeStep() const {
    // One past the last step is a valid value here, so code that uses the step as an index must
    // allow for it.
    return orDefault(g_.whole(keys::TournoiStep), 1, kChallengeSteps + 1, 1, keys::TournoiStep);
}

void Progress::setChallengeStep(int step) {
    g_.data[std::string(keys::TournoiStep)] = step;
}

int Progress::challengeScore() const {
    return inRange(g_.whole(keys::TournoiCurrentScore), 0, kMaxChallengeScore,
                   keys::TournoiCurrentScore);
}

void Progress::setChallengeScore(int score) {
    g_.data[std::string(keys::TournoiCurrentScore)] = score;
}

int Progress::currentChallenge() const {
    return orDefault(g_.whole(keys::CurrentChallenge), 0, kChallenges - 1, 0,
                     keys::CurrentChallenge);
}

int Progress::challengeBestStep(int challenge) const {
    return inRange(g_.listWhole(keys::ChallengeBestTour, challenge), 0, kChallengeSteps + 1,
                   keys::ChallengeBestTour);
}

void Progress::setChallengeBestStep(int challenge, int step) {
    g_.setListWhole(keys::ChallengeBestTour, challenge, step);
}

int Progress::adventureLevel() const {
    // With last world 2 this is 10 * 3 - 1 = 29, so levels -3 to 29 are accepted and anything else
    // reads as level 0.
    int last = kLevelsPerWorld * (lastWorld() + 1) - 1;
    return orDefault(g_.whole(keys::AventureLevelNow), kFirstLevel, last, 0,
                     keys::AventureLevelNow);
}

int Progress::adventureLevelMax() const {
    // Unlike the current level, the top level may stand one past the last one: 30 when the last
    // world is 2.
    int pastLast = kLevelsPerWorld * (lastWorld() + 1);
    return inRange(g_.whole(keys::AventureLevelMax), 0, pastLast, keys::AventureLevelMax);
}

void Progress::setAdventureLevelMax(int level) {
    g_.data[std::string(keys::AventureLevelMax)] = level;
}

int Progress::levelStars(int level) const {
    // Level 27 is entry 7 of world 2. Division cuts toward zero, so level -3 asks for entry -3 of
    // world 0, which does not exist and reads as 0 stars.
    std::string key = keys::AventureStars(level / kLevelsPerWorld);
    return inRange(g_.listWhole(key, level % kLevelsPerWorld), 0, kMaxStars, key);
}

void Progress::setLevelStars(int level, int stars) {
    // The same split as in levelStars(). For a level below 0 setListWhole() finds no entry,
    // reports it and stores nothing.
    g_.setListWhole(keys::AventureStars(level / kLevelsPerWorld), level % kLevelsPerWorld, stars);
}

// Counts from level 0 up to the end of the last open world, so the levels below 0 add nothing.
// Going through levelStars() limits what a damaged entry can add.
int Progress::starTotal() const {
    const int levels = kLevelsPerWorld * (lastWorld() + 1);
    std::int64_t total = 0;
    for (int level = 0; level < levels; ++level) total += levelStars(level);
    return static_cast<int>(total);
}

void Progress::setCurrentChallenge(int challenge) {
    g_.data[std::string(keys::CurrentChallenge)] = challenge;
}

int Progress::challengeCount() const {
    // The shorter of the two rules, so a record with a short list offers fewer challenges, and one
    // where the key is not a list offers none.
    return std::min(g_.listSize(keys::ChallengeBestScore), kChallenges);
}

int Progress::challengeBestScore(int challenge) const {
    return inRange(g_.listWhole(keys::ChallengeBestScore, challenge), 0, kMaxChallengeScore,
                   keys::ChallengeBestScore);
}

void Progress::setChallengeBestScore(int challenge, int score) {
    g_.setListWhole(keys::ChallengeBestScore, challenge, score);
}

int Progress::stepScore(int side, int stepIndex) const {
    return matchPoints(g_.listWhole(challengeKey(side), stepIndex), challengeKey(side));
}

void Progress::setStepScore(int side, int stepIndex, int value) {
    g_.setListWhole(challengeKey(side), stepIndex, value);
}

int Progress::challengePair(int challenge, int step) const {
    // Six entries per challenge with steps from 1: challenge 1, step 3 is entry 8, which is 12 in
    // the default list. The step must lie in 1 to 6, as step 7 of challenge 0 would land on the
    // first entry of challenge 1.
    return g_.listWhole(keys::AdversaireChallenge, 6 * challenge + step - 1);
}

void Progress::setAdventureLevel(int level) {
    g_.data[std::string(keys::AventureLevelNow)] = level;
}

// The limits on levels, the star total and the unlock levels all derive from this value, so its
// own check keeps a damaged record from stretching them.
int Progress::lastWorld() const {
    return inRange(g_.whole(keys::AventureWorldMaxPossible), 0, kLastStoredWorld,
                   keys::AventureWorldMaxPossible);
}

bool Progress::firstRealGame() const {
    return g_.truth(keys::AventureFirstrealGame);
}

void Progress::setFirstRealGame(bool played) {
    g_.data[std::string(keys::AventureFirstrealGame)] = played;
}

int Progress::levelPair(int level) const {
    // Levels below 0 count back from the end of their list: level -3 is entry 7 and level -1 is
    // entry 9.
    if (level < 0) return g_.listWhole(keys::AventureAdversaire(-1), kLevelsPerWorld + level);
    return g_.listWhole(keys::AventureAdversaire(level / kLevelsPerWorld), level % kLevelsPerWorld);
}

int Progress::trainingPair(int position) const {
    return g_.listWhole(keys::EntrainementOrdre, position);
}

int Progress::trainingUnlockLevel(int position) const {
    int pastLast = kLevelsPerWorld * (lastWorld() + 1);
    return inRange(g_.listWhole(keys::EntrainementApparition, position), 0, pastLast,
                   keys::EntrainementApparition);
}

int Progress::trainingOpponent() const {
    return g_.whole(keys::AdversaireTraining);
}

void Progress::setTrainingOpponent(int pair) {
    g_.data[std::string(keys::AdversaireTraining)] = pair;
}

int Progress::boosterStock(Booster b) const {
    return inRange(g_.whole(stockKey(b)), 0, kMaxBoosterStock, stockKey(b));
}

void Progress::takeBooster(Booster b) {
    // Starts from the checked stock, so writing also repairs a bad count: a stored -5 reads as 0
    // and stays 0 here, while addBooster() would make it 1.
    g_.data[std::string(stockKey(b))] = std::max(0, boosterStock(b) - 1);
}

void Progress::addBooster(Booster b) {
    g_.data[std::string(stockKey(b))] = std::min(kMaxBoosterStock, boosterStock(b) + 1);
}

std::int64_t Progress::freeSpinTime() const {
    // Read with time() rather than whole(), so that the value is not held to the range of int.
    return g_.time(keys::RoueTime);
}

std::int64_t Progress::extraSpinTime() const {
    return g_.time(keys::ExtraRoueTime);
}

void Progress::setFreeSpinTime(std::int64_t time) {
    g_.data[std::string(keys::RoueTime)] = time;
}

void Progress::setExtraSpinTime(std::int64_t time) {
    g_.data[std::string(keys::ExtraRoueTime)] = time;
}

// The record keeps 0 for an extra spin earned and not yet granted, anything else for none.
bool Progress::extraSpinEarned() const {
    // The 3 of a new record and the 1 of an upgraded one both mean none. Since whole() gives 0 for
    // a value that is not a number, such a value reads as earned.
    return g_.whole(keys::PubLeft2) == 0;
}

void Progress::setExtraSpinEarned(bool earned) {
    g_.data[std::string(keys::PubLeft2)] = earned ? 0 : 1;
}

int Progress::messageState(int n) const {
    return g_.listWhole(keys::MessageTab, n);
}

void Progress::setMessageState(int n, int state) {
    g_.setListWhole(keys::MessageTab, n, state);
}

void Progress::setNextVariant(TableVariant variant) {
    // Saved as the enum's number, which tableVariant() casts back, so renumbering TableVariant
    // would change the meaning of existing records.
    g_.data[std::string(keys::CurrentMode)] = static_cast<int>(variant);
}

TableVariant Progress::nextVariant() const {
    return tableVariant(g_.whole(keys::CurrentMode));
}

int Progress::opponentsSign() const {
    // Returned without a range check: a value that is not a number gives 0.
    return g_.whole(keys::SigneAdverse);
}

void Progress::setOpponentsSign(int sign) {
    g_.data[std::string(keys::SigneAdverse)] = sign;
}

void Progress::save() {
    g_.saveData();
}

}  // namespace zibs
