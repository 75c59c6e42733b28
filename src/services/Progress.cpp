#include "services/Progress.h"

#include <algorithm>

#include "engine/Log.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/SaveKeys.h"

namespace zibs {

namespace {

constexpr int kLastWorld = 10;
constexpr int kLevelsPerWorld = 10;

std::string_view matchKey(GameMode mode, int side) {
    bool first = side == 1;
    if (mode == GameMode::Adventure) return first ? keys::AventureScore1 : keys::AventureScore2;
    return first ? keys::TrainingScore1 : keys::TrainingScore2;
}

std::string_view challengeKey(int side) {
    return side == 1 ? keys::ChallengeScore1 : keys::ChallengeScore2;
}

}  // namespace

GameMode gameMode(const ConfigManager& config) {
    int stored = config.tournoi.whole();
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
    if (mode == GameMode::Challenge) return g_.listWhole(challengeKey(side), challengeStep() - 1);
    return g_.whole(matchKey(mode, side));
}

void Progress::setMatchScore(GameMode mode, int side, int value) {
    if (mode == GameMode::Challenge)
        g_.setListWhole(challengeKey(side), challengeStep() - 1, value);
    else
        g_.data[std::string(matchKey(mode, side))] = value;
}

int Progress::challengeStep() const {
    return g_.whole(keys::TournoiStep);
}

void Progress::setChallengeStep(int step) {
    g_.data[std::string(keys::TournoiStep)] = step;
}

int Progress::challengeScore() const {
    return g_.whole(keys::TournoiCurrentScore);
}

void Progress::setChallengeScore(int score) {
    g_.data[std::string(keys::TournoiCurrentScore)] = score;
}

int Progress::currentChallenge() const {
    return g_.whole(keys::CurrentChallenge);
}

int Progress::challengeBestStep(int challenge) const {
    return g_.listWhole(keys::ChallengeBestTour, challenge);
}

void Progress::setChallengeBestStep(int challenge, int step) {
    g_.setListWhole(keys::ChallengeBestTour, challenge, step);
}

int Progress::adventureLevel() const {
    return g_.whole(keys::AventureLevelNow);
}

int Progress::adventureLevelMax() const {
    return g_.whole(keys::AventureLevelMax);
}

void Progress::setAdventureLevelMax(int level) {
    g_.data[std::string(keys::AventureLevelMax)] = level;
}

int Progress::levelStars(int level) const {
    return g_.listWhole(keys::AventureStars(level / kLevelsPerWorld), level % kLevelsPerWorld);
}

void Progress::setLevelStars(int level, int stars) {
    g_.setListWhole(keys::AventureStars(level / kLevelsPerWorld), level % kLevelsPerWorld, stars);
}

int Progress::starTotal() const {
    int lastWorld = g_.whole(keys::AventureWorldMaxPossible);
    if (lastWorld < 0 || lastWorld > kLastWorld) {
        engine::console("adventure world " + std::to_string(lastWorld) +
                        " is out of range: stars counted up to the nearest world");
        lastWorld = std::clamp(lastWorld, 0, kLastWorld);
    }
    int total = 0;
    for (int w = 0; w <= lastWorld; ++w)
        for (int i = 0; i < kLevelsPerWorld; ++i) total += g_.listWhole(keys::AventureStars(w), i);
    return total;
}

void Progress::setCurrentChallenge(int challenge) {
    g_.data[std::string(keys::CurrentChallenge)] = challenge;
}

int Progress::challengeCount() const {
    return g_.listSize(keys::ChallengeBestScore);
}

int Progress::challengeBestScore(int challenge) const {
    return g_.listWhole(keys::ChallengeBestScore, challenge);
}

void Progress::setChallengeBestScore(int challenge, int score) {
    g_.setListWhole(keys::ChallengeBestScore, challenge, score);
}

int Progress::stepScore(int side, int stepIndex) const {
    return g_.listWhole(challengeKey(side), stepIndex);
}

void Progress::setStepScore(int side, int stepIndex, int value) {
    g_.setListWhole(challengeKey(side), stepIndex, value);
}

int Progress::challengePair(int challenge, int step) const {
    return g_.listWhole(keys::AdversaireChallenge, 6 * challenge + step - 1);
}

void Progress::setAdventureLevel(int level) {
    g_.data[std::string(keys::AventureLevelNow)] = level;
}

int Progress::lastWorld() const {
    return g_.whole(keys::AventureWorldMaxPossible);
}

bool Progress::firstRealGame() const {
    return g_.truth(keys::AventureFirstrealGame);
}

void Progress::setFirstRealGame(bool played) {
    g_.data[std::string(keys::AventureFirstrealGame)] = played;
}

int Progress::levelPair(int level) const {
    if (level < 0) return g_.listWhole(keys::AventureAdversaire(-1), kLevelsPerWorld + level);
    return g_.listWhole(keys::AventureAdversaire(level / kLevelsPerWorld), level % kLevelsPerWorld);
}

int Progress::trainingPair(int position) const {
    return g_.listWhole(keys::EntrainementOrdre, position);
}

int Progress::trainingUnlockLevel(int position) const {
    return g_.listWhole(keys::EntrainementApparition, position);
}

int Progress::trainingOpponent() const {
    return g_.whole(keys::AdversaireTraining);
}

void Progress::setTrainingOpponent(int pair) {
    g_.data[std::string(keys::AdversaireTraining)] = pair;
}

void Progress::setNextVariant(TableVariant variant) {
    g_.data[std::string(keys::CurrentMode)] = static_cast<int>(variant);
}

TableVariant Progress::nextVariant() const {
    return tableVariant(g_.whole(keys::CurrentMode));
}

int Progress::opponentsSign() const {
    return g_.whole(keys::SigneAdverse);
}

void Progress::setOpponentsSign(int sign) {
    g_.data[std::string(keys::SigneAdverse)] = sign;
}

void Progress::save() {
    g_.saveData();
}

}  // namespace zibs
