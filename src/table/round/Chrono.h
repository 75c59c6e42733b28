#pragma once

#include "engine/Timer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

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
    void showLeft(const std::string& s);
    int timeChrono() const;

    GameTable* table_ = nullptr;
    engine::Sprite* image_ = nullptr;
    engine::Label* left_ = nullptr;
    // Where the clock picture rests, as the screen places it.
    engine::Vec2 restPosition_;
    engine::Vec2 restScale_;
};

}  // namespace zibs
