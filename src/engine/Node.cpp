#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SceneTree.h"

namespace engine {

namespace {

// An opacity from 0 to 1, as animations key it, as an 8-bit channel: keys beyond the
// range (an overshoot, a damaged file) and NaN stay within it.
std::uint8_t alphaChannel(double a) {
    if (!(a > 0)) return 0;
    return static_cast<std::uint8_t>(std::min(a, 1.0) * 255);
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    *lifetime_ = false;
    lifetime_.reset();
    children_.clear();
    busyKids_.clear();
}

void Node::markBusy() {
    for (Node* n = this; n && !n->busyBelow_; n = n->parent_) {
        n->busyBelow_ = true;
        if (Node* p = n->parent_) {
            // Found in its parent but for a child on its way out, whose flag is gone.
            const std::size_t i = p->indexOf(*n);
            if (i < p->busyKids_.size()) p->busyKids_[i] = true;
        }
    }
}

Node& Node::addChild(std::unique_ptr<Node> child) {
    Node& c = *child;
    c.parent_ = this;
    markBusy();
    busyKids_.push_back(c.busyBelow_);
    children_.push_back(std::move(child));
    if (tree_) c.enterTree(tree_);
    return c;
}

Node& Node::addChildAt(std::unique_ptr<Node> child, std::size_t index) {
    Node& c = *child;
    c.parent_ = this;
    markBusy();
    index = std::min(index, children_.size());
    busyKids_.insert(busyKids_.begin() + static_cast<std::ptrdiff_t>(index), c.busyBelow_);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    if (tree_) c.enterTree(tree_);
    return c;
}

std::size_t Node::indexOf(const Node& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return i;
    return children_.size();
}

void Node::queueFree() {
    if (queuedFree_) return;
    queuedFree_ = true;
    if (tree_) tree_->queueFree(this);
}

std::unique_ptr<Node> Node::detach(Node& child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() != &child) continue;
        std::unique_ptr<Node> out = std::move(*it);
        busyKids_.erase(busyKids_.begin() + (it - children_.begin()));
        children_.erase(it);
        out->exitTree();
        out->parent_ = nullptr;
        return out;
    }
    return nullptr;
}

void Node::enterTree(SceneTree* t) {
    tree_ = t;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->enterTree(t);
    if (!readyDone_) {
        readyDone_ = true;
        ready();
    }
}

void Node::exitTree() {
    for (auto& c : children_) c->exitTree();
    tree_ = nullptr;
}

Node* Node::child(std::string_view n) const {
    for (auto& c : children_)
        if (c->name_ == n && !c->queuedFree_) return c.get();
    return nullptr;
}

Node* Node::find(std::string_view p) const {
    const Node* at = this;
    if (p.starts_with("/")) {
        if (!tree_) return nullptr;
        at = &tree_->root();
        p.remove_prefix(1);
        if (!p.starts_with("root")) return nullptr;
        p.remove_prefix(4);
        if (p.starts_with("/")) p.remove_prefix(1);
    }
    while (!p.empty() && at) {
        auto slash = p.find('/');
        std::string_view part = p.substr(0, slash);
        if (part == "..")
            at = at->parent_;
        else if (part != "." && !part.empty())
            at = at->child(part);
        if (slash == std::string_view::npos) break;
        p.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(at);
}

std::string Node::path() const {
    if (!parent_) return "/" + name_;
    return parent_->path() + "/" + name_;
}

void Node::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    visibilityChanged.emit();
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

bool Node::canProcess() const {
    if (!tree_ || queuedFree_) return false;
    if (!tree_->paused) return true;
    for (const Node* n = this; n; n = n->parent_) {
        if (n->pauseMode == PauseMode::Process) return true;
        if (n->pauseMode == PauseMode::Stop) return false;
    }
    return false;
}

bool Node::setProperty(std::string_view n, const Value& v) {
    if (n == "position")
        position = asVec2(v);
    else if (n == "position:x")
        position.x = asNumber(v);
    else if (n == "position:y")
        position.y = asNumber(v);
    else if (n == "scale")
        scale = asVec2(v);
    else if (n == "rotation")
        rotation = asNumber(v);
    else if (n == "visible")
        setVisible(asBool(v));
    else if (n == "modulate")
        modulate = asColor(v);
    else if (n == "modulate:a")
        modulate.a = alphaChannel(asNumber(v));
    else if (n == "z_index")
        zIndex = asWhole(v);
    else if (n == "flip_h")
        flipH = asBool(v);
    else
        return false;
    return true;
}

bool Node::getProperty(std::string_view n, Value& out) const {
    if (n == "position")
        out = position;
    else if (n == "position:x")
        out = position.x;
    else if (n == "position:y")
        out = position.y;
    else if (n == "scale")
        out = scale;
    else if (n == "rotation")
        out = rotation;
    else if (n == "visible")
        out = visible_;
    else if (n == "modulate")
        out = modulate;
    else if (n == "modulate:a")
        out = modulate.a / 255.0;
    else if (n == "z_index")
        out = static_cast<double>(zIndex);
    else if (n == "flip_h")
        out = flipH;
    else
        return false;
    return true;
}

Transform Node::globalTransform() const {
    if (!parent_) return Transform{}.then(*this);
    return parent_->globalTransform().then(*this);
}

Vec2 Transform::apply(Vec2 local) const {
    // Nearly every node of a card table stands upright: the same sums without the turn.
    if (rotation == 0) return {origin.x + local.x * scale.x, origin.y + local.y * scale.y};
    double rad = rotation * std::numbers::pi / 180.0;
    double c = std::cos(rad), s = std::sin(rad);
    Vec2 scaled{local.x * scale.x, local.y * scale.y};
    return {origin.x + scaled.x * c - scaled.y * s, origin.y + scaled.x * s + scaled.y * c};
}

Vec2 Transform::inverse(Vec2 global) const {
    double rad = -rotation * std::numbers::pi / 180.0;
    double c = std::cos(rad), s = std::sin(rad);
    Vec2 d = global - origin;
    Vec2 r{d.x * c - d.y * s, d.x * s + d.y * c};
    return {scale.x != 0 ? r.x / scale.x : 0, scale.y != 0 ? r.y / scale.y : 0};
}

Transform Transform::then(const Node& n) const {
    Transform t;
    t.origin = apply(n.position);
    t.scale = {scale.x * n.scale.x, scale.y * n.scale.y};
    t.rotation = rotation + n.rotation;
    t.modulate = {static_cast<std::uint8_t>(modulate.r * n.modulate.r / 255),
                  static_cast<std::uint8_t>(modulate.g * n.modulate.g / 255),
                  static_cast<std::uint8_t>(modulate.b * n.modulate.b / 255),
                  static_cast<std::uint8_t>(modulate.a * n.modulate.a / 255)};
    t.flipH = flipH != n.flipH;
    return t;
}

}  // namespace engine
