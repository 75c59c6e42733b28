#pragma once

#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Vec2.h"

namespace engine {
class Timer;
}

namespace zibs {

// Watches the pointer for quick horizontal swipes across a menu screen. Part of the screen
// it stands on; its time-out is its child `Timer`, whose length is screen data.
class Swipe : public engine::Node {
  public:
    Swipe() : Node("SwipeDetector") {}

    // A gesture whose unit vector has |x| + |y| at least this is too diagonal (1.0 to 1.5).
    double MAX_DIAGO_SLOPE = 1.3;
    // Horizontal travel below this, either way, is no swipe.
    static constexpr double kMinTravel = 20;

    engine::Signal<engine::Vec2> swipe;
    engine::Signal<engine::Vec2> swiped_canceled;

    // The direction a gesture gives, or (0, 0) when it is no horizontal swipe.
    static engine::Vec2 direction(engine::Vec2 from, engine::Vec2 to, double maxSlope);

    void ready() override;
    // "max_diago_slope" from the screen data, kept within 1.0 to 1.5.
    bool setProperty(std::string_view name, const engine::Value& v) override;

  private:
    void pressed(engine::Vec2 at);
    void released(engine::Vec2 at);

    engine::Timer* timer_ = nullptr;
    engine::Vec2 start_;
};

}  // namespace zibs
