#pragma once

// The tutorial's three computer players: the match table's controllers on the tutorial's
// table view and figures, started when the screen starts. Each is an animation player of
// the screen under `Animations`, owned by the tree; each owns its table view and look.
#include "players/OpponentController.h"
#include "players/SignesJoueur2.h"

namespace zibs::tuto {

// Both opponents' partner calls wait a whole 2 to 5 s drawn at each call: the left one
// too, unlike the table's; the right one as on the table.
inline constexpr OpponentSeat kTutorialLeft{1, 3, 0, true};

class SignesJoueur1 : public OpponentController {
  public:
    SignesJoueur1() : OpponentController("SignesJoueur1", kTutorialLeft) {}
    void ready() override;
};

class SignesJoueur3 : public OpponentController {
  public:
    SignesJoueur3() : OpponentController("SignesJoueur3", kRightOpponent) {}
    void ready() override;
};

class SignesJoueur2 : public zibs::SignesJoueur2 {
  public:
    void ready() override;
};

}  // namespace zibs::tuto
