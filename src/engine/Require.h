#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/Node.h"

namespace engine {

// A screen whose nodes do not fit together: a component misses a node it needs, or sits
// on a screen whose root is not the kind it works for. Raised while the screen starts; the
// tree reports it with the screen's name and does not open that screen.
class ScreenError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The top node of the screen `from` belongs to (the node right under /root), or `from`
// itself when it stands in no tree yet.
const Node& screenRoot(const Node& from);
Node& screenRoot(Node& from);

// The node at `path` from `from`, of type T. A missing node, or one of another type, is a
// ScreenError naming both nodes.
template <class T>
T& require(const Node& from, std::string_view path) {
    Node* n = from.find(path);
    if (auto* t = dynamic_cast<T*>(n)) return *t;
    throw ScreenError(from.path() + " needs " + std::string(path) +
                      (n ? ", which is of another kind" : ", which is not there"));
}

// The root of the screen `from` belongs to, as type T; any other root is a ScreenError.
template <class T>
T& requireRoot(Node& from) {
    Node& root = screenRoot(from);
    if (auto* t = dynamic_cast<T*>(&root)) return *t;
    throw ScreenError(from.path() + " works only on a screen whose root is its table, not on " +
                      root.path());
}

}  // namespace engine

namespace engine {

// Whether the screen `n` belongs to is still being opened: not yet the tree's current
// screen (or in no tree at all).
bool screenOpening(const Node& n);

// The nodes a component works on, found once when its screen starts, each by its path from
// the component: a missing one is a ScreenError then, not a silent no-op later, and so is
// one of another kind than the component takes it as (a misspelt type in the screen file).
// Asking for a path that was never added is a mistake in the component itself.
class NodeParts {
  public:
    // A part used only after the screen has opened (on a tap, a timer) is best added with
    // its kind, so that a node of another kind is found while the screen opens.
    template <class T = Node>
    void add(const Node& from, const std::string& path) {
        parts_[path] = &require<T>(from, path);
    }
    // Once the screen is open, refusing it is too late: a part of another kind asked for
    // then (on a tap, a timer) is said on the console and stood in for by a spare node of
    // the kind asked for, outside the tree, so that the game goes on.
    template <class T>
    T& as(const std::string& path) const {
        auto it = parts_.find(path);
        if (it == parts_.end()) throw std::logic_error("no part " + path + " was added");
        if constexpr (std::is_same_v<T, Node>) return *it->second;
        if (auto* t = dynamic_cast<T*>(it->second)) return *t;
        std::string what = it->second->path() + " is of another kind than its screen needs";
        if (screenOpening(*it->second)) throw ScreenError(what);
        std::unique_ptr<Node>& spare = spares_[path];
        if (!dynamic_cast<T*>(spare.get())) {
            reportSpare(what);
            spare = std::make_unique<T>();
        }
        return static_cast<T&>(*spare);
    }
    Node& operator[](const std::string& path) const { return as<Node>(path); }

  private:
    static void reportSpare(const std::string& what);

    std::unordered_map<std::string, Node*> parts_;
    mutable std::unordered_map<std::string, std::unique_ptr<Node>> spares_;
};

}  // namespace engine
