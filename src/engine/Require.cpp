#include "engine/Require.h"

namespace engine {

const Node& screenRoot(const Node& from) {
    const Node* n = &from;
    while (n->parent() && n->parent()->parent()) n = n->parent();
    return *n;
}

Node& screenRoot(Node& from) {
    return const_cast<Node&>(screenRoot(static_cast<const Node&>(from)));
}

}  // namespace engine
