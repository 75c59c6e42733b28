#pragma once

#include "engine/Sprite.h"

namespace zibs {

class Sprite16;

// A middle card of the moving-cards variant: it wanders over the table from one drawn point
// to the next while the middle is in play.
class Sprite17 : public engine::Sprite {
  public:
    Sprite17() : Sprite("Sprite17") {}

    static constexpr double kSpeed = 200;  // units a second
    // The area the targets are drawn in, bounds included.
    static constexpr int kMinX = 185, kMaxX = 838, kMinY = 205, kMaxY = 404;

    bool Tournis = false;
    engine::Vec2 target;

    void drawTarget();

    void ready() override;
    void process(double dt) override;
    // Wandering moves the card every frame.
    double wakeIn() const override { return Tournis && letsMove() ? 0 : kNever; }

  protected:
    // Whether the middle cards may wander now; `Sprite16` holds the flag for all four.
    virtual bool letsMove() const;

  private:
    const Sprite16* first_ = nullptr;
};

// Moves from toward to by at most maxStep, never past it.
engine::Vec2 stepToward(engine::Vec2 from, engine::Vec2 to, double maxStep);

}  // namespace zibs
