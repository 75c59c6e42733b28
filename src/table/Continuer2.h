#pragma once

#include "engine/Button.h"

namespace zibs {

class Popup;

// Continue on the round result popup: the next round, the pre-match screen after a
// finished match, or the end of the challenge.
class Continuer2 : public engine::Button {
  public:
    Continuer2() : Button("Continuer2") {}

    // Cleared by the lives popup when the interstitial advert failed to load: then this
    // button changes screen itself.
    bool Loaded = true;

    void ready() override;

  private:
    void onPressed();
    Popup* popup() const;
};

}  // namespace zibs
