#pragma once

#include <cstdint>
#include <string_view>

#include "services/Booster.h"
#include "services/SaveKeys.h"

namespace zibs {

class ConfigManager;
class GameDataManager;

// The three modes of play, kept in the setting `tournoi`.
enum class GameMode { Training = 0, Challenge = 1, Adventure = 2 };
// The table variant of the next table, kept in the save key `CurrentMode`.
enum class TableVariant { TutorialLevel = -1, Classic = 0, Explosive = 1, MovingCards = 2 };

// The mode the settings hold; a stored value out of range is reported and read as Training.
GameMode gameMode(const ConfigManager& config);
// A stored variant out of range is reported and read as classic.
TableVariant tableVariant(int stored);

// The ranges a stored value is read within. A sum of values read within them cannot
// overflow; a right double call at 4 points ends a match at 6.
inline constexpr int kMaxStars = 5;
inline constexpr int kMaxMatchScore = 6;
// A challenge is a ladder of this many matches.
inline constexpr int kChallengeSteps = 6;
inline constexpr int kChallenges = 3;
// Each step won adds its margin times its number.
inline constexpr int kMaxChallengeScore =
    kMaxMatchScore * kChallengeSteps * (kChallengeSteps + 1) / 2;
inline constexpr int kLastStoredWorld = keys::lastStarWorld;
// More boosters than a stock label can show are read as this many.
inline constexpr int kMaxBoosterStock = 999;

// The player's progress as the screens read and change it: typed verbs over the save
// record. A view made where it is needed; the save service owns the record. Nothing here
// saves by itself: callers save after their change, as every screen does. Every value is
// read within its range: one out of range is reported and read as the nearest bound, and
// the record keeps it as it was until a screen writes that key.
class Progress {
  public:
    explicit Progress(GameDataManager& g) : g_(g) {}

    // The match counters of a mode; the Challenge keeps one entry per step, and these
    // address the entry of the step being played.
    int matchScore(GameMode mode, int side) const;
    void setMatchScore(GameMode mode, int side, int value);

    // Challenge.
    int challengeStep() const;
    void setChallengeStep(int step);
    int challengeScore() const;
    void setChallengeScore(int score);
    int currentChallenge() const;
    int challengeBestStep(int challenge) const;
    void setChallengeBestStep(int challenge, int step);

    // Adventure: levels -3 to -1 are the tutorial levels, 0 to 29 the real ones.
    int adventureLevel() const;
    int adventureLevelMax() const;
    void setAdventureLevelMax(int level);
    int levelStars(int level) const;
    void setLevelStars(int level, int stars);
    // All stars won, from world 0 up to the last world of the adventure.
    int starTotal() const;

    // The challenge picked on the pre-match screen and the six steps' match counters.
    void setCurrentChallenge(int challenge);
    int challengeCount() const;
    int challengeBestScore(int challenge) const;
    void setChallengeBestScore(int challenge, int score);
    int stepScore(int side, int stepIndex) const;
    void setStepScore(int side, int stepIndex, int value);
    // Opponent pair of step 1 to 6 of a challenge.
    int challengePair(int challenge, int step) const;

    void setAdventureLevel(int level);
    int lastWorld() const;
    bool firstRealGame() const;
    void setFirstRealGame(bool played);
    // Opponent pair of a level: -3 to -1 from the tutorial page, 0 to 29 from its world.
    int levelPair(int level) const;

    // The Training list: the pair at a position 0 to 14 and the `AventureLevelMax` that
    // unlocks it; the pair of the training match in progress.
    int trainingPair(int position) const;
    int trainingUnlockLevel(int position) const;
    int trainingOpponent() const;
    void setTrainingOpponent(int pair);

    // Booster stocks. Taking one from an empty stock leaves it empty; a full stock takes no
    // more.
    int boosterStock(Booster b) const;
    void takeBooster(Booster b);
    void addBooster(Booster b);

    // The wheel of boosters: when today's free spin and extra spin were taken, and whether a
    // rewarded advert earned an extra spin that is not granted yet.
    std::int64_t freeSpinTime() const;
    std::int64_t extraSpinTime() const;
    void setFreeSpinTime(std::int64_t time);
    void setExtraSpinTime(std::int64_t time);
    bool extraSpinEarned() const;
    void setExtraSpinEarned(bool earned);

    // The show state of information message n (0 to 7); see the messages' rules.
    int messageState(int n) const;
    void setMessageState(int n, int state);

    TableVariant nextVariant() const;
    void setNextVariant(TableVariant variant);
    int opponentsSign() const;
    void setOpponentsSign(int sign);

    void save();

  private:
    GameDataManager& g_;
};

}  // namespace zibs
