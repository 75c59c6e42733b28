#pragma once

// The achievements screen's root: six pages (two of chests and an account page per
// track) that wrap around, kept in the setting `page`; the entry check that unlocks what
// the statistics now meet; the ranking button, which needs a leaderboard service the
// desktop does not have. Owned by the achievements screen's tree.
#include "engine/Control.h"

namespace zibs {

class Recompenses;

class Succes : public engine::Control {
  public:
    Succes() : Control("SuccessControl") {}

    int page = 0;

    void Affichage();
    void _on_Droite_pressed();
    void _on_Gauche_pressed();
    void _on_SwipeDetector_swipe(double dx);
    void _on_Classement_pressed();

    void ready() override;

  private:
    void buildAnimations();
    void checkAchievements();
    void showPage(int next);
    void drawAccount(bool expert);

    Recompenses* grid_ = nullptr;
};

}  // namespace zibs
