#pragma once

#include "engine/Timer.h"

namespace zibs {

class GameTable;

// The round timer: ticks once a second while it runs, presses Next when it runs out, or
// sets off the bomb in the explosive variant.
class Chrono : public engine::Timer {
  public:
    Chrono() : Timer("Chrono") {}

    int timeLeft = 0;
    bool ExplosionMode = false;

    void TopChrono();
    void ChronoStop();
    void _on_Chrono_timeout();
    void resetPicture();

    void ready() override;

  private:
    GameTable& table() const;
    void showLeft(const std::string& s);
    int timeChrono() const;
};

}  // namespace zibs
