/*
 * Climbs parent links to find a node's screen, and compares it with the tree's current scene.
 */
#include "engine/Require.h"

#include "engine/Log.h"
#include "engine/SceneTree.h"

namespace engine {

const Node& screenRoot(const Node& from) {
    const Node* n = &from;
    while (n->parent() && n->parent()->parent()) n = n->parent();
    return *n;
}

Node& screenRoot(Node& from) {
    return const_cast<Node&>(screenRoot(static_cast<const Node&>(from)));
}

bool screenOpening(const Node& n) {
    return n.tree() == nullptr || n.tree()->currentScene() != &screenRoot(n);
}

void NodeParts::reportSpare(const std::string& what) {
    console(what + "; what it should show is lost, the game goes on");
}

}  // namespace engine
