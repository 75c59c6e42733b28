#pragma once

// The two rules screens' roots: the rules in French or in English by the language, a back
// button to the main menu and, on `TutoRegleJeu`, the one way into the guided tutorial.
// Read-only: they change no setting and no save data. Owned by their screen's tree.
#include "engine/Control.h"

namespace zibs {

class RegleJeu : public engine::Control {
  public:
    RegleJeu() : Control("Control") {}

    void ready() override;
};

class TutoRegleJeu : public RegleJeu {
  public:
    void _on_Tutoriel_pressed();

    void ready() override;

  private:
    bool loadingScene_ = false;
};

}  // namespace zibs
