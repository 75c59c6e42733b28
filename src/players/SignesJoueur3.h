#pragma once

// The right opponent's controller on the match table (seat 3). Part of the table screen's
// tree, under `Animations`.

#include "players/OpponentController.h"

namespace zibs {

class SignesJoueur3 : public OpponentController {
  public:
    SignesJoueur3() : OpponentController("SignesJoueur3", kRightOpponent) {}
};

}  // namespace zibs
