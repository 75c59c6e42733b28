#pragma once

#include <string_view>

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

// The player's progress as the screens read and change it: typed verbs over the save
// record. A view made where it is needed; the save service owns the record. Nothing here
// saves by itself: callers save after their change, as every screen does.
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

    TableVariant nextVariant() const;
    int opponentsSign() const;
    void setOpponentsSign(int sign);

    void save();

  private:
    GameDataManager& g_;
};

}  // namespace zibs
