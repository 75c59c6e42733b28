/*
 * Counts down by the time passed to advance and, on expiry, either resumes the one coroutine it
 * holds or emits timeout.
 */
#include "engine/Timer.h"

#include "engine/SceneTree.h"

namespace engine {

Timer::~Timer() {
    if (waiting_) {
        auto h = waiting_;
        waiting_ = nullptr;
        h.destroy();
    }
}

void Timer::ready() {
    if (autostart) start();
}

void Timer::start(double seconds) {
    if (seconds >= 0) waitTime = seconds;
    left_ = waitTime;
    running_ = true;
    // A start during the tree's walk skips advance for that frame, so its dt is not taken off the
    // new wait.
    startFrame_ = tree() && tree()->walking() ? tree()->frame() : -1;
    wakeUp();
}

void Timer::advance(double dt) {
    if (!running_) return;
    if (tree() && startFrame_ == tree()->frame()) return;
    left_ -= dt;
    // The margin absorbs rounding: ten steps of 0.1 from 1 leave about 1e-16, which counts as
    // done.
    if (left_ > 1e-9) return;
    // A repeating timer keeps its overshoot: with waitTime 1, -0.25 becomes 0.75.
    if (oneShot)
        running_ = false;
    else
        left_ += waitTime;
    if (waiting_) {
        auto h = waiting_;
        waiting_ = nullptr;
        queueFree();
        h.resume();
        return;
    }
    timeout.emit();
}

bool Timer::setProperty(std::string_view n, const Value& v) {
    if (n == "wait_time")
        waitTime = asNumber(v);
    else if (n == "one_shot")
        oneShot = asBool(v);
    else if (n == "autostart")
        autostart = asBool(v);
    else
        return Node::setProperty(n, v);
    return true;
}

}  // namespace engine
