#pragma once

// The table as the computer players see it: the values their steps read and the calls
// they make. The match table gives its own; another screen's players bring another.
// Owned by the controller that reads it.

#include <optional>

#include "table/rules/BubbleKind.h"
#include "table/rules/OpponentProfile.h"

namespace zibs {

// The opponent pair's values, as the table holds them at the moment they are read. The
// ones read in the first step are unset until the table has applied the pair's profile.
struct PlayerTerms {
    std::optional<int> LookAtMe;
    bool Telepathie = false;
    int ProbaPartnerReussiCZ = kPartnerCounterCallChance;
    int ProbaZibsQuandSigneAdverse = 75;
    double VitesseZibsQuandSigneAdverse = 2;  // seconds
    std::optional<bool> AfraidPartner;
    std::optional<double> VitesseCZAdverse;  // seconds
};

class PlayerTable {
  public:
    virtual ~PlayerTable() = default;

    virtual PlayerTerms terms() const = 0;
    // Seat 1 to 3: 1 active, 0 frozen.
    virtual int seatState(int seat) const = 0;
    // The seat holds four of a kind.
    virtual bool holdsFour(int seat) const = 0;
    // The Start and the Nexts pressed so far; 0 before the round has started.
    virtual int compt() const = 0;
    // 1 Normal, 2 Expert.
    virtual int difficulte() const = 0;
    // The opponents' real sign and the human side's sign, 1 to 4.
    virtual int signeAdverse() const = 0;
    virtual int signe() const = 0;
    virtual int adventureLevel() const = 0;
    // Where the seat looks. Opponents: 0 facing the human, 1 the third pose, 2 turned toward
    // their own partner. The partner: 0 toward seat 1, 1 facing the human, 2 toward seat 3.
    virtual int headPose(int seat) const = 0;
    // A computer call: always right, with the bubble at the speaker's head.
    virtual void bulle(int speaker, BubbleKind kind) = 0;
    // The human's partner keeps its pose for the rest of the round.
    virtual void lockPartnerPose() = 0;
};

}  // namespace zibs
