#pragma once

#include "table/popups/ResultButton.h"

namespace zibs {

// Back on the round result popup: the main menu, after the advert when a match is over.
class Retour : public ResultButton {
  public:
    Retour() : ResultButton("Retour") {}

  protected:
    void act(Popup& p) override;
};

}  // namespace zibs
