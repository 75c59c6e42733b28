#pragma once

#include <algorithm>
#include <coroutine>

#include "engine/Node.h"

namespace engine {

// One-shot or repeating timer. Stands still whenever its node cannot process (pause).
class Timer : public Node {
  public:
    explicit Timer(std::string name = "Timer") : Node(std::move(name)) {}
    ~Timer() override;

    double waitTime = 1;
    bool oneShot = false;
    bool autostart = false;

    void start(double seconds = -1);
    void stop() { running_ = false; }
    bool isStopped() const { return !running_; }
    double timeLeft() const { return running_ ? left_ : 0; }

    Signal<> timeout;

    void ready() override;
    void advance(double dt) override;
    double wakeIn() const override { return running_ ? std::max(0.0, left_) : kNever; }
    bool resting() const override { return !running_ && !waiting_; }
    bool setProperty(std::string_view n, const Value& v) override;

    // A coroutine waiting on this timer: resumed when it fires, destroyed with the timer
    // if it never does.
    void holdCoroutine(std::coroutine_handle<> h) { waiting_ = h; }

  private:
    bool running_ = false;
    long startFrame_ = -1;
    double left_ = 0;
    std::coroutine_handle<> waiting_;
};

}  // namespace engine
