#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Shared by a node and every connection made to it, so that a connection to a node
// that is gone is dropped instead of called.
using Lifetime = std::shared_ptr<bool>;

// A small typed signal. A connection is dropped when its receiver's lifetime ends; the
// signal itself dies with its owner, which drops every connection.
template <class... Args>
class Signal {
  public:
    void connect(const Lifetime& receiver, std::function<void(Args...)> fn) {
        slots_.push_back({receiver, std::move(fn)});
    }
    // A connection that lives as long as the signal.
    void connect(std::function<void(Args...)> fn) { slots_.push_back({{}, std::move(fn)}); }

    void emit(Args... args) {
        // Copy first: a slot may connect or clear while we run.
        auto slots = slots_;
        for (auto& s : slots) {
            if (s.bound && s.receiver.expired()) continue;
            s.fn(args...);
        }
        std::erase_if(slots_, [](const Slot& s) { return s.bound && s.receiver.expired(); });
    }
    void clear() { slots_.clear(); }
    bool empty() const { return slots_.empty(); }

  private:
    struct Slot {
        Slot(const Lifetime& r, std::function<void(Args...)> f)
            : receiver(r), bound(r != nullptr), fn(std::move(f)) {}
        std::weak_ptr<bool> receiver;
        bool bound;
        std::function<void(Args...)> fn;
    };
    std::vector<Slot> slots_;
};

}  // namespace engine
