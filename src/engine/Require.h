#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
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

// The nodes a component works on, found once when its screen starts, each by its path from
// the component: a missing one is a ScreenError then, not a silent no-op later, and so is
// one of another kind than the component takes it as (a misspelt type in the screen file).
// Asking for a path that was never added is a mistake in the component itself.
class NodeParts {
  public:
    void add(const Node& from, const std::string& path) {
        parts_[path] = &require<Node>(from, path);
    }
    template <class T>
    T& as(const std::string& path) const {
        auto it = parts_.find(path);
        if (it == parts_.end()) throw std::logic_error("no part " + path + " was added");
        if (auto* t = dynamic_cast<T*>(it->second)) return *t;
        throw ScreenError(it->second->path() + " is of another kind than its screen needs");
    }
    Node& operator[](const std::string& path) const { return as<Node>(path); }

  private:
    std::unordered_map<std::string, Node*> parts_;
};

}  // namespace engine
