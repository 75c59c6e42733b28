#pragma once

#include <coroutine>
#include <exception>

#include "engine/Node.h"

namespace engine {

class AnimationPlayer;

// A fire-and-forget coroutine: it runs at once up to its first wait and frees itself
// when it ends. Its waits belong to nodes, so it never outlives the screen that runs it.
struct Task {
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

// Whether a wait counts down while the tree is paused. Each wait's owner decides: by
// default the wait does what its owner does.
enum class DuringPause { AsOwner, StandsStill, RunsOn };

// co_await wait(owner, seconds): a one-shot timer, child of owner, that dies with it; a
// coroutine whose timer dies is destroyed, never resumed.
struct WaitAwaiter {
    Node* owner;
    double seconds;
    DuringPause pause = DuringPause::AsOwner;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
inline WaitAwaiter wait(Node& owner, double seconds, DuringPause pause = DuringPause::AsOwner) {
    return {&owner, seconds, pause};
}

// co_await finished(player): resumes when the player's current animation ends.
struct FinishedAwaiter {
    AnimationPlayer* player;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
FinishedAwaiter finished(AnimationPlayer& player);

}  // namespace engine
