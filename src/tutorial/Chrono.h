#pragma once

// The tutorial's round timer: twenty seconds, no tick and no ring; running out gives a
// hint, except in the last lesson where it presses Next. Owned by the screen's tree.
#include "engine/Timer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zibs::tuto {

class GameTable;

class Chrono : public engine::Timer {
  public:
    Chrono() : Timer("Chrono") {}

    static constexpr int kSeconds = 20;
    int timeLeft = kSeconds;

    void TopChrono();
    void ChronoStop();
    void _on_Chrono_timeout();
    // The clock picture back at its resting size and place.
    void resetPicture();
    // Still, with the whole count shown: ready for a new round.
    void rewind();
    void showCount(bool on);

    void ready() override;

  private:
    void show(int left);

    GameTable* table_ = nullptr;
    engine::Sprite* image_ = nullptr;
    engine::Label* left_ = nullptr;
};

}  // namespace zibs::tuto
