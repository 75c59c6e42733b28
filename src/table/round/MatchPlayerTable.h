#pragma once

// The match table as its computer players see it: the root's seat states, flags and
// profile, the settings and the save record, the seats' heads and the speech bubble.
// Owned by each controller of the match table.

#include "players/PlayerTable.h"

namespace zibs {

class GameTable;
class OpponentController;
class SignesJoueur2;

class MatchPlayerTable : public PlayerTable {
  public:
    explicit MatchPlayerTable(GameTable& table) : t_(table) {}

    PlayerTerms terms() const override;
    int seatState(int seat) const override;
    bool holdsFour(int seat) const override;
    int compt() const override;
    int difficulte() const override;
    int signeAdverse() const override;
    int signe() const override;
    int adventureLevel() const override;
    int headPose(int seat) const override;
    void bulle(int speaker, BubbleKind kind) override;
    void lockPartnerPose() override;

  private:
    // A stored sign out of 1 to 4 is reported once and read as sign 1.
    int checkedSign(int sign, const char* what) const;

    GameTable& t_;
    mutable bool reported_ = false;
};

// Starts an opponent or partner controller of the match table on its seat.
void startOnMatchTable(OpponentController& controller);
void startOnMatchTable(SignesJoueur2& controller);

}  // namespace zibs
