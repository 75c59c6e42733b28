#pragma once

// The wheel of boosters: an idle spin, one decelerating spin that records the day's spin,
// the prize it stops on added to the stocks, and Back to the boosters popup. A popup of the
// main menu (two of them: its own and the boosters popup's), owned by the node tree.

#include <string>

#include "engine/Control.h"
#include "engine/Require.h"
#include "menus/wheel/WheelRules.h"

namespace zibs {

class Roue : public engine::Control {
  public:
    using Control::Control;

    bool goRoue = false;
    Prize Lot;
    double degreTotal = 0;

    void ready() override;

  private:
    void findParts();
    void idleSpin();
    void spin();
    void buildSpin();
    void prize();
    void buildFin();
    void pulsePrize();
    void back();
    void showStocks();
    int stock(Booster booster) const;
    std::string lotName() const;

    engine::NodeParts parts_;
};

}  // namespace zibs
