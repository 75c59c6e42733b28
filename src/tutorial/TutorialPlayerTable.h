#pragma once

// The tutorial table as its computer players see it: opponent pair 0's terms, no seat
// states, the opponents' rules set by the step and the level chosen, calls that go to the
// tutorial's bubble. Owned by the controller that reads it.
#include <array>

#include "players/PlayerTable.h"

namespace zibs::tuto {

class GameTable;

class TutorialPlayerTable : public PlayerTable {
  public:
    // An opponent's view never lets the human's partner counter-call: the human must.
    TutorialPlayerTable(GameTable& root, bool opponents) : root_(root), opponents_(opponents) {}

    // An opponent's head frame in the tutorial figures: 0 facing the human, 1 turned toward
    // its partner, 2 the third pose.
    static constexpr std::array<int, 3> kOpponentHeadFrames{0, 2, 1};

    PlayerTerms terms() const override;
    int seatState(int seat) const override;
    bool holdsFour(int seat) const override;
    int compt() const override;
    int difficulte() const override;
    int signeAdverse() const override;
    int signe() const override;
    int adventureLevel() const override { return 0; }
    int headPose(int seat) const override;
    // A call answers a sign chosen in the step it is made in: one whose wait outlasted its
    // step (a popup paused the table and the lesson moved on) is dropped.
    void bulle(int speaker, BubbleKind kind) override;
    void lockPartnerPose() override {}

  private:
    GameTable& root_;
    bool opponents_;
    // The step in which the controller last chose its sign; its steps read the level (the
    // opponents) or the partner's flag (the partner) when they choose.
    mutable int signStep_ = 0;
};

}  // namespace zibs::tuto
