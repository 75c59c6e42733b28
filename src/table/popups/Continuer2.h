#pragma once

#include "table/popups/ResultButton.h"

namespace zibs {

// Continue on the round result popup: the next round, the pre-match screen after a
// finished match, or the end of the challenge.
class Continuer2 : public ResultButton {
  public:
    Continuer2() : ResultButton("Continuer2") {}

  protected:
    void act(Popup& p) override;
};

}  // namespace zibs
