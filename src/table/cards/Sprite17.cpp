/*
 * Walks a card in straight lines between random points, frame by frame, while its own switch and
 * the shared flag are both on.
 */
#include "table/cards/Sprite17.h"

#include "engine/SceneTree.h"
#include "table/cards/Sprite16.h"

namespace zibs {

engine::Vec2 stepToward(engine::Vec2 from, engine::Vec2 to, double maxStep) {
    engine::Vec2 way = to - from;
    double distance = way.length();
    // Also catches a distance of 0, which would be a division by zero below.
    if (distance <= maxStep) return to;
    return from + way * (maxStep / distance);
}

void Sprite17::ready() {
    first_ = findAs<Sprite16>("../Sprite16");
    drawTarget();
}

void Sprite17::drawTarget() {
    engine::Random& r = tree()->random();
    double x = r.whole(kMinX, kMaxX + 1);
    double y = r.whole(kMinY, kMaxY + 1);
    target = {x, y};
}

bool Sprite17::letsMove() const {
    return first_ && first_->LetsMove;
}

void Sprite17::process(double dt) {
    if (!Tournis || !letsMove()) return;
    // Exact equality works because stepToward returns the target itself on the last step.
    if (position == target)
        drawTarget();
    else
        position = stepToward(position, target, kSpeed * dt);
}

}  // namespace zibs
