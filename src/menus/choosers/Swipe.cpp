/*
 * Turns a press and a release into a swipe signal when the movement is quick, long and level
 * enough. The timer runs from press to release and doubles as the mark of a gesture in progress;
 * if it runs out, swiped_canceled is emitted instead.
 */
#include "menus/choosers/Swipe.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Timer.h"

namespace zibs {

engine::Vec2 Swipe::direction(engine::Vec2 from, engine::Vec2 to, double maxSlope) {
    double dx = to.x - from.x, dy = to.y - from.y;
    double length = std::hypot(dx, dy);
    if (length == 0) return {0, 0};
    double ux = dx / length, uy = dy / length;
    // The sum is 1 along an axis and about 1.41 at 45 degrees. A move of (100, 20) gives about
    // 1.18 and passes a limit of 1.3.
    if (std::abs(ux) + std::abs(uy) >= maxSlope) return {0, 0};
    // A vertical move also has a small sum, so it is ruled out here.
    if (std::abs(ux) <= std::abs(uy)) return {0, 0};
    if (dx > -kMinTravel && dx < kMinTravel) return {0, 0};
    return {dx, 0};
}

bool Swipe::setProperty(std::string_view name, const engine::Value& v) {
    if (name != "max_diago_slope") return Node::setProperty(name, v);
    double slope = engine::asNumber(v);
    if (slope < 1.0 || slope > 1.5)
        engine::console("swipe slope " + std::to_string(slope) +
                        " is out of 1.0 to 1.5: kept within");
    MAX_DIAGO_SLOPE = std::clamp(slope, 1.0, 1.5);
    return true;
}

void Swipe::ready() {
    timer_ = &engine::require<engine::Timer>(*this, "Timer");
    timer_->oneShot = true;
    timer_->timeout.connect(lifetime(), [this] { swiped_canceled.emit(start_); });
    tree()->pointerPressed.connect(lifetime(), [this](engine::Vec2 p) { pressed(p); });
    tree()->pointerReleased.connect(lifetime(), [this](engine::Vec2 p) { released(p); });
}

void Swipe::pressed(engine::Vec2 at) {
    if (!canProcess() || !isVisibleInTree()) return;
    // A press on a button is that button's, not the start of a swipe.
    if (dynamic_cast<engine::Button*>(tree()->topmostAt(at))) return;
    start_ = at;
    timer_->start();
}

void Swipe::released(engine::Vec2 at) {
    // A stopped timer means the press was ignored or the time ran out.
    if (timer_->isStopped()) return;
    timer_->stop();
    if (!canProcess()) return;
    engine::Vec2 d = direction(start_, at, MAX_DIAGO_SLOPE);
    if (d.x != 0) swipe.emit(d);
}

}  // namespace zibs
