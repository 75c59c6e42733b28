#pragma once

// The table's three boosters, Freeze, Signal and Joker: their buttons and stocks, the two
// pick modes that pause the screen, the freeze of one opponent on the node's own timers
// and the joker's explosion. A component of the match table, owned by its node tree.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Require.h"
#include "engine/Task.h"
#include "table/boosters/BoosterRules.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace zibs {

class GameTable;

class Boosters : public engine::Node {
  public:
    using Node::Node;

    int playerSelected = 0;  // 1 or 3: the opponent picked for Freeze
    int cardSelected = 0;    // 0 to 3: the hand position picked for Joker
    bool pressed = false;    // the Freeze pick mode is on
    bool pressed3 = false;   // the Joker pick mode is on

    static constexpr const char* frozen = "90a1ed";
    static constexpr const char* normal = "ffffff";
    static constexpr const char* dark = "686161";
    static constexpr const char* black = "000000";

    void ready() override;

    // Dims and disables the Signal button for the rest of the round.
    void dimSignal();

  private:
    void findParts();
    void press(Booster b);
    PickMode mode() const;
    void enterFreezePick();
    void enterJokerPick();
    void leavePick();
    void tint(const std::vector<std::string>& paths, const char* colour);
    void showPick(bool freeze, bool shown);
    engine::Task freeze(int seat);
    void frost(int seat);
    void thaw(int seat);
    void useSignal();
    void joker(int k);
    void jokerDone();
    void greyFreeze(bool grey);
    int stock(Booster b) const;
    void spend(Booster b);
    void showStocks();
    std::vector<std::string> figureParts(int seat) const;

    GameTable* table_ = nullptr;
    engine::NodeParts parts_;
    // A target was picked and its use is playing out: the pick mode stays on until the
    // use ends, but one pick is one use, so every other tap waits for it.
    bool picked_ = false;
};

}  // namespace zibs
