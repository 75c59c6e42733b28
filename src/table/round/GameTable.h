#pragma once

#include <array>
#include <string>

#include "engine/Task.h"
#include "services/Progress.h"
#include "table/round/RoundTable.h"
#include "table/round/TableNodes.h"
#include "table/rules/CheatOncePerDeal.h"
#include "table/rules/OpponentProfile.h"
#include "table/rules/Selection.h"
#include "table/rules/SettleOnce.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zibs {

// The root of the match table screen: one round, from the deal to the settlement. It owns
// the round's state; everything that must outlive the round lives in the settings and the
// save record.
class GameTable : public RoundTable {
  public:
    GameTable();

    // The match table of the screen `component` stands on; a loud error anywhere else.
    static GameTable& of(engine::Node& component);

    // The seat states `Player1State` to `Player3State`: a seat is active (1) or frozen (0).
    void freeze(int seat) { frozen_[seatSlot(seat)] = true; }
    void thaw(int seat) { frozen_[seatSlot(seat)] = false; }
    bool frozen(int seat) const { return frozen_[seatSlot(seat)]; }
    // A seat's state as the players' rules take it: 1 active, 0 frozen.
    int seatState(int seat) const { return frozen(seat) ? 0 : 1; }
    // The opponent pair at the table (`adversaire`), read by `findSeats`.
    int pair() const { return adversaire_; }
    // The pair's profile, applied by `para`.
    const OpponentProfile& profile() const { return profile_; }
    // Whether the cheating pair passes its card at the end of this computer pass: once for
    // each middle dealt, and only while neither opponent is frozen.
    bool cheatsNow();
    const CheatOncePerDeal& cheating() const { return cheating_; }
    // The round's settle-once guard.
    SettleOnce& settlement() { return settlement_; }

    const TableNodes& nodes() const { return nodes_; }
    GameMode mode() const;
    Progress progress() const;

    // Score counters of the current mode; every write saves the record.
    int ReadScore(int side) const;
    void WriteScore(int add1, int add2);
    void DefineMode(TableVariant variant);
    void refreshLanguage();
    static void ButtonLabel(engine::Label& label);

    void para(int pair);
    // The Start and the Nexts pressed so far in this round.
    int compt() const;
    // The head sprite of seat 1, 2 or 3; its frame is the seat's HeadPose.
    engine::Sprite& head(int seat) const;
    // Reads the pair and finds the seats' heads, once. The computer players start before
    // the table's own start-up and call it first.
    void findSeats();

    engine::Vec2 opponentCards() const override { return profile_.CardPosition; }
    bool gifted() const override { return profile_.flagSurdoue; }

    void ready() override;

  protected:
    engine::Task game() override;

  private:
    // Captions the controls; Start/Next reads Start only while the table starts up.
    void captionControls(bool startUp);
    void topBarCounters();
    std::string text(const std::string& key) const;

    TableNodes nodes_;
    std::array<engine::Sprite*, 3> heads_{};
    std::array<bool, 3> frozen_{};
    int adversaire_ = 0;
    OpponentProfile profile_;
    CheatOncePerDeal cheating_;
    SettleOnce settlement_;

    friend struct ::TableProbe;
};

}  // namespace zibs
