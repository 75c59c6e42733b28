#pragma once

// The left opponent's controller on the match table (seat 1). Part of the table screen's
// tree, under `Animations`.

#include "players/OpponentController.h"

namespace zibs {

class SignesJoueur1 : public OpponentController {
  public:
    SignesJoueur1() : OpponentController("SignesJoueur1", kLeftOpponent) {}
};

}  // namespace zibs
