#pragma once

// The achievements screen's root: six pages (two of chests and an account page per
// track) that wrap around, kept in the setting `page`; the entry check that unlocks what
// the statistics now meet; the ranking button, which reaches a leaderboard service where
// the platform has one (the desktop has none). Owned by the achievements screen's tree.
#include <string>

#include "engine/Control.h"

namespace engine {
class LeaderboardNode;
}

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
    void connectLeaderboard();
    void waitForLeaderboard(bool waiting);

    Recompenses* grid_ = nullptr;
    engine::LeaderboardNode* board_ = nullptr;
    std::string boardId_;  // the leaderboard of the page the ranking button was pressed on
};

}  // namespace zibs
