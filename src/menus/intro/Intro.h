#pragma once

// The intro screen's root: plays the splash `Plimo` once, then hands over to the main
// menu; a press of its button skips the rest. Owned by the node tree of the intro screen.
#include "engine/Control.h"

namespace zibs {

class Intro : public engine::Control {
  public:
    Intro() : Control("Intro") {}

    void _on_Button_pressed();

    void ready() override;

  private:
    void toMainMenu();

    bool loadingScene = false;
};

}  // namespace zibs
