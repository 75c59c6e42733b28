#pragma once

#include "engine/Button.h"

namespace zibs {

// Closes the popup that holds it (its grandparent) and lets the table run again: the sign
// popup and the Signal booster's popup.
class Continuer : public engine::Button {
  public:
    Continuer() : Button("Continuer") {}

    void ready() override;

  private:
    void close();

    engine::Node* holder_ = nullptr;
};

}  // namespace zibs
