/*
 * Suspends a coroutine by handing its handle to a child node, which resumes it when the time or
 * animation ends and destroys it if the node dies first.
 */
#include "engine/Task.h"

#include "engine/AnimationPlayer.h"
#include "engine/Timer.h"

namespace engine {

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    auto& t = owner->add<Timer>("__wait");
    t.oneShot = true;
    if (pause == DuringPause::StandsStill) t.pauseMode = PauseMode::Stop;
    if (pause == DuringPause::RunsOn) t.pauseMode = PauseMode::Process;
    t.holdCoroutine(h);
    t.start(seconds);
}

namespace {

// Holds a coroutine that waits for an animation's end; freed with the player.
class AnimationWait : public Node {
  public:
    explicit AnimationWait(std::coroutine_handle<> h) : Node("__animwait"), h_(h) {}
    ~AnimationWait() override {
        if (h_) h_.destroy();
    }
    void fire() {
        auto h = h_;
        // Cleared before resuming so that the destructor cannot destroy a coroutine that has
        // already gone on.
        h_ = nullptr;
        queueFree();
        if (h) h.resume();
    }

  private:
    std::coroutine_handle<> h_;
};

}  // namespace

FinishedAwaiter finished(AnimationPlayer& player) {
    return {&player};
}

void FinishedAwaiter::await_suspend(std::coroutine_handle<> h) {
    auto& w = player->add<AnimationWait>(h);
    // The lifetime drops the connection with the node, so the captured reference is not used after
    // it.
    player->finished.connect(w.lifetime(), [&w](const std::string&) { w.fire(); });
}

}  // namespace engine
