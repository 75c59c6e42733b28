#pragma once

// The statistics of one difficulty track as the table moves them and the achievements read
// them: typed verbs over the save record. A view made where it is needed; the save service
// owns the record, and the callers save after their change.
#include <array>
#include <string_view>

#include "services/StatKeys.h"

namespace zibs {

class GameDataManager;

// Every statistic is read within its range: a count below 0 (a damaged record) is reported
// and read as 0, one beyond the integer limit as the limit; a flag is set or not. The record
// keeps a damaged value as it was until the game writes that key.
class StatReader {
  public:
    StatReader(const GameDataManager& g, Track track) : g_(g), track_(track) {}

    int count(std::string_view name) const;
    bool flag(std::string_view name) const;
    // Whether step 1 to 6 of a challenge was won by 3 points or more.
    bool wideWin(int step) const;
    // Whether achievement 1 to 28 is unlocked; all 28 in number order.
    bool unlocked(int n) const;
    std::array<bool, stats::kAchievements> unlockedFlags() const;

    // The match in play, over its rounds, shared by both tracks: whether the human made the
    // sign in the round being played, whether they made it in the match, and whether the
    // human side scored otherwise than by its own counter calls.
    bool signedThisRound() const;
    bool signedThisMatch() const;
    bool scoredOtherwise() const;

  protected:
    const GameDataManager& g_;
    Track track_;
};

class StatRecord : public StatReader {
  public:
    StatRecord(GameDataManager& g, Track track) : StatReader(g, track), w_(g) {}

    void setCount(std::string_view name, int value);
    // A count already at the integer limit stays there rather than turning negative.
    void addOne(std::string_view name);
    // Keeps the larger of the count and `value`.
    void raise(std::string_view name, int value);
    void setFlag(std::string_view name);
    void setWideWin(int step);
    void setUnlockedFlags(const std::array<bool, stats::kAchievements>& flags);

    void setSignedThisRound(bool made);
    void setSignedThisMatch(bool made);
    void setScoredOtherwise(bool scored);

  private:
    void setFlagList(std::string_view name, const bool* flags, int size);

    GameDataManager& w_;
};

}  // namespace zibs
