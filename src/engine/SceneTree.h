#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/AppInfo.h"
#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Random.h"

namespace engine {

// The whole running game: the root node "/root" holding the long-lived services and the
// current screen, the global pause, virtual time, input and screen changes.
// How a node moves across the screen, in logical units a second: the corner of each
// picture it draws at x goes at velocity.x + (x - origin.x) * growth.x, and its width w
// at w * growth.x; the same down.
struct Motion {
    Vec2 velocity;
    Vec2 origin;
    Vec2 growth;
};

class SceneTree {
  public:
    explicit SceneTree(AppInfo app = {});
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    const AppInfo& app() const { return app_; }

    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // A service lives under /root beside the screen and survives screen changes.
    Node& addService(std::unique_ptr<Node> service);

    // Builds a screen now (used by the first screen and by tests).
    using SceneFactory = std::function<std::unique_ptr<Node>(const std::string& path)>;
    void setSceneFactory(SceneFactory f) { factory_ = std::move(f); }
    bool setScene(const std::string& path);
    // Which screens exist; without one, every screen is taken to exist.
    using SceneCheck = std::function<bool(const std::string& path)>;
    void setSceneCheck(SceneCheck c) { check_ = std::move(c); }
    bool hasScene(const std::string& path) const { return !check_ || check_(path); }
    // Replaces the whole screen at the end of the frame. A screen that does not exist is
    // refused at once with a console line, and the current screen stays: false.
    bool changeScene(const std::string& path);
    Node* currentScene() const { return scene_; }
    const std::string& currentScenePath() const { return scenePath_; }

    bool paused = false;

    // Moves everything by dt seconds: timers, animations, per-frame updates, waits; then
    // frees the nodes queued for deletion and carries out a requested screen change.
    void advance(double dt);
    double time() const { return time_; }
    // Seconds of virtual time until the next advance has anything to do (0: at once, the
    // next frame; Node::kNever: nothing is due until input arrives).
    double nextWake() const;
    // What the last painted frame showed: the nodes that drew something visible, and
    // those that drew only outside the window; each with its ancestors.
    // Each list is sorted; the tree takes them and hands back the last frame's to reuse.
    void noteShown(std::vector<const Node*>& shown, std::vector<const Node*>& offWindow);
    // Whether n or what it holds can be seen: drawn on the window and not wholly under
    // something opaque. A node that moves may come into the window from outside it.
    // True for every node until a frame has been painted.
    bool canBeSeen(const Node& n, bool moving) const;
    // Where each command of the last painted frame stood before it was put on whole
    // pixels (when it was); the tree takes the list and hands back the last one to reuse.
    void notePlaced(std::vector<Placement>& placed, bool wholePixels);
    // Seconds until a command drawn by n or below it lands on other whole pixels, if n
    // moves as `motion` says from where it was last painted: 0 when not known (nothing
    // painted yet, not on whole pixels, a turned picture growing), Node::kNever when it
    // draws nothing or stands still. `by` names the move (its track, say): the next
    // nextWake() is 0 when two moves asked about are of nodes one within the other (or of
    // the same node), as they add up.
    double untilNewPixel(const Node& n, const Motion& motion, const void* by) const;
    // The number of the frame being advanced, and whether the tree is walking it now:
    // what starts during a walk begins to count on the next frame.
    long frame() const { return frame_; }
    bool walking() const { return walking_; }
    // Unix seconds of the system clock; tests may fix it.
    long long unixTime() const;
    void setUnixTime(long long t) { fixedUnixTime_ = t; }

    Random& random() { return random_; }

    // Pointer in the 1024-unit logical space.
    void pointerPress(Vec2 p);
    void pointerRelease(Vec2 p);
    void pointerMove(Vec2 p);
    // Press and release on the centre of a node (tests), or at a point.
    bool tap(std::string_view path);
    void tapAt(Vec2 p);
    Node* topmostAt(Vec2 p);

    void queueFree(Node* n);

    Signal<Vec2> pointerPressed;
    Signal<Vec2> pointerReleased;

  private:
    void flushFrees();
    bool moversOverlap() const;
    void walk(Node& n, double dt, bool parentRunsInPause);
    void learnFromType(Node& n);
    void probeWake(Node& n);
    void noteIdleType(Node& n);

    AppInfo app_;
    std::unique_ptr<Node> root_;
    Node* scene_ = nullptr;
    std::string scenePath_;
    std::string pendingScene_;
    SceneFactory factory_;
    SceneCheck check_;
    std::vector<Node*> frees_;
    double time_ = 0;
    long frame_ = 0;
    bool walking_ = false;
    long long fixedUnixTime_ = 0;
    Random random_;
    Node* pressed_ = nullptr;
    Lifetime pressedAlive_;
    bool painted_ = false;
    std::vector<const Node*> shown_, offWindow_;
    std::vector<Placement> placed_;
    bool wholePixels_ = false;
    // The moves asked about by untilNewPixel while the tree works out its next wake.
    struct Mover {
        const Node* node;
        const void* by;
        bool operator==(const Mover&) const = default;
    };
    mutable std::vector<Mover> movers_;
    // The node types seen to do nothing in any hook.
    std::unordered_set<std::type_index> idleTypes_;
};

}  // namespace engine
