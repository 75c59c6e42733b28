#pragma once

#include "engine/Button.h"

namespace zibs {

class Popup;

// Back on the round result popup: to the main menu. A match left before its end keeps its
// stored scores and goes on from the pre-match screen.
class Retour : public engine::Button {
  public:
    Retour() : Button("Retour") {}

    // Cleared by the lives popup when the interstitial advert failed to load: then this
    // button changes screen itself.
    bool Loaded = true;

    void ready() override;

  private:
    void onPressed();
    Popup* popup() const;
};

}  // namespace zibs
