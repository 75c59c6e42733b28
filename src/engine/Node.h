#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Signal.h"
#include "engine/Value.h"
#include "engine/Vec2.h"

namespace engine {

class SceneTree;
class Renderer;
struct Transform;

enum class PauseMode { Inherit, Stop, Process };

// A node of the scene tree: a name, a place among its siblings, a 2D placement and the
// hooks that the tree calls. Behaviour classes derive from the node types.
class Node {
  public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    const Lifetime& lifetime() const { return lifetime_; }

    Node& addChild(std::unique_ptr<Node> child);
    // Inserts before the child at `index` (at the end when past it): draws below it.
    Node& addChildAt(std::unique_ptr<Node> child, std::size_t index);
    std::size_t indexOf(const Node& child) const;
    template <class T, class... A>
    T& add(A&&... args) {
        return static_cast<T&>(addChild(std::make_unique<T>(std::forward<A>(args)...)));
    }
    // Frees the node at the end of the frame; it stops taking part in the tree at once.
    void queueFree();
    bool isQueuedForDeletion() const { return queuedFree_; }
    std::unique_ptr<Node> detach(Node& child);

    // "A/B/C" below this node, ".." for the parent, or "/root/..." from the tree's root.
    Node* find(std::string_view path) const;
    template <class T>
    T* findAs(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    Node* child(std::string_view name) const;
    std::string path() const;

    // Placement.
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;  // degrees
    Color modulate = Color::white();
    int zIndex = 0;  // relative to the parent
    bool flipH = false;
    PauseMode pauseMode = PauseMode::Inherit;

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isVisibleInTree() const;
    Signal<> visibilityChanged;

    // Whether the node runs now: not while the tree is paused, unless its pause mode (or
    // the nearest ancestor's that is not Inherit) is Process.
    bool canProcess() const;

    // Property table used by animations and scene files. Returns false for a name the
    // node does not have.
    virtual bool setProperty(std::string_view name, const Value& v);
    virtual bool getProperty(std::string_view name, Value& out) const;

    // Hooks. ready() runs children first when the node enters a tree.
    virtual void ready() {}
    // Overrides of process(), advance() and wakeIn() never call these plain versions: a
    // node whose hooks all did is left out of the tree's walks (see idle()).
    virtual void process(double /*dt*/) { plainHooks_ |= kPlainProcess; }
    // Per-frame work of the node type itself (timers, animations), before process().
    virtual void advance(double /*dt*/) { plainHooks_ |= kPlainAdvance; }
    // Seconds until advance() or process() next has something to do: 0 while the node
    // changes every frame (a moving card, a playing animation), kNever while it only
    // reacts to others. The window sleeps until the soonest of these.
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    virtual double wakeIn() const {
        plainHooks_ |= kPlainWake;
        return kNever;
    }
    // Whether the node's type was seen to do nothing in any of the three hooks above.
    bool idle() const { return (plainHooks_ & kPlainAll) == kPlainAll; }
    // Whether its hooks do nothing until it is started again (a stopped animation or
    // timer, a silent sound): it then leaves the walks, and whatever starts it calls
    // wakeUp() to come back.
    virtual bool resting() const { return false; }
    // False once the tree's walk found this node and all below it idle.
    bool mayHaveWork() const { return busyBelow_; }
    // The same of its i-th child, read without touching the child.
    bool childMayHaveWork(std::size_t i) const { return busyKids_[i]; }
    virtual void draw(Renderer& /*r*/, const Transform& /*t*/) {}
    // Whether this node is a control that takes the pointer at a global point.
    virtual bool hitTest(Vec2 /*global*/) const { return false; }
    virtual void pointerDown(Vec2 /*global*/) {}
    virtual void pointerUp(Vec2 /*global*/, bool /*inside*/) {}
    virtual void pointerDrag(Vec2 /*global*/) {}
    // Where a test taps this node, in global units; false when it cannot be tapped.
    virtual bool tapPoint(Vec2& /*out*/) const { return false; }

    Transform globalTransform() const;

    // For one who gathers nodes in a pass over a frame: true the first time the node is
    // met in the pass (`by`, `pass`), false after. Another's pass takes the mark over.
    bool markOnce(const void* by, long pass) const {
        if (markedBy_ == by && markedIn_ == pass) return false;
        markedBy_ = by;
        markedIn_ = pass;
        return true;
    }

  protected:
    // Back in the tree's walks from the next frame on (or this one, if the walk has not
    // passed it yet): called by a resting node as it starts.
    void wakeUp() { markBusy(); }

  private:
    friend class SceneTree;
    void enterTree(SceneTree* t);
    void exitTree();
    void markBusy();

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Lifetime lifetime_ = std::make_shared<bool>(true);
    // kTypeNoted: the tree has noted the node's type as idle (idleness belongs to the type).
    // kWakeProbed: the walk has asked wakeIn() once of a node whose other hooks are plain.
    static constexpr std::uint8_t kPlainAdvance = 1, kPlainProcess = 2, kPlainWake = 4,
                                  kPlainAll = 7, kTypeNoted = 8, kWakeProbed = 16;
    mutable std::uint8_t plainHooks_ = 0;
    // How many idle kinds the tree knew when it last looked this node's kind up.
    std::uint32_t typesSeen_ = 0;
    mutable const void* markedBy_ = nullptr;
    mutable long markedIn_ = -1;
    // Whether this node or one below it may have work in the walks: cleared by the walk
    // that finds the whole subtree idle, set again up the tree when a child is added.
    bool busyBelow_ = true;
    // Each child's busyBelow_ as this node last saw it, side by side with children_: a
    // walk reads one small block instead of every idle child. True whenever the child's
    // own flag is (it may stay true a little longer).
    std::vector<bool> busyKids_;
    bool visible_ = true;
    bool queuedFree_ = false;
    bool readyDone_ = false;
};

// A 2D placement composed down the tree (scales multiply, rotations add; good enough
// for a flat card table).
struct Transform {
    Vec2 origin;
    Vec2 scale{1, 1};
    double rotation = 0;
    Color modulate = Color::white();
    bool flipH = false;

    Vec2 apply(Vec2 local) const;
    Transform then(const Node& n) const;
    Vec2 inverse(Vec2 global) const;
};

}  // namespace engine
