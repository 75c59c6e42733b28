#pragma once

#include <string>

#include "engine/Button.h"

namespace zibs {

class Popup;

// A way out of the round result popup (Continue or Back). Both sit in the popup's
// `Control` row and share the advert flag.
class ResultButton : public engine::Button {
  public:
    explicit ResultButton(std::string name) : Button(std::move(name)) {}

    // Cleared by the lives popup when the interstitial advert failed to load: then this
    // button changes screen itself.
    bool Loaded = true;

    void ready() override;

  protected:
    virtual void act(Popup& p) = 0;

  private:
    void onPressed();

    Popup* popup_ = nullptr;
};

}  // namespace zibs
