#include "engine/SceneTree.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Require.h"

namespace engine {

SceneTree::SceneTree(AppInfo app) : app_(std::move(app)), root_(std::make_unique<Node>("root")) {
    root_->enterTree(this);
}

SceneTree::~SceneTree() {
    scene_ = nullptr;
    root_.reset();
}

Node& SceneTree::addService(std::unique_ptr<Node> service) {
    return root_->addChild(std::move(service));
}

bool SceneTree::setScene(const std::string& path) {
    if (!factory_) return false;
    auto next = factory_(path);
    if (!next) {
        console("cannot open screen " + path);
        return false;
    }
    std::unique_ptr<Node> old;
    if (scene_) {
        old = root_->detach(*scene_);
        scene_ = nullptr;
    }
    frees_.erase(
        std::remove_if(frees_.begin(), frees_.end(), [this](Node* n) { return n->tree() != this; }),
        frees_.end());
    paused = false;
    pressed_ = nullptr;
    Node& entering = *next;
    try {
        root_->addChild(std::move(next));
    } catch (const ScreenError& e) {
        // A broken screen does not open: the one before it stays.
        console("screen " + path + " cannot open: " + e.what());
        root_->detach(entering).reset();
        if (old) scene_ = &root_->addChild(std::move(old));
        return false;
    }
    old.reset();
    scenePath_ = path;
    scene_ = &entering;
    return true;
}

bool SceneTree::changeScene(const std::string& path) {
    if (!hasScene(path)) {
        console("no screen " + path + ": staying on " + scenePath_);
        return false;
    }
    pendingScene_ = path;
    return true;
}

void SceneTree::queueFree(Node* n) {
    frees_.push_back(n);
}

namespace {

// Whether a node runs while the tree is paused, given whether its parent does: what
// Node::canProcess finds by climbing to the root, handed down the walk instead.
bool runsInPause(const Node& n, bool parentRuns) {
    if (n.pauseMode == PauseMode::Process) return true;
    if (n.pauseMode == PauseMode::Stop) return false;
    return parentRuns;
}

}  // namespace

void SceneTree::walk(Node& n, double dt, bool parentRunsInPause) {
    if (n.isQueuedForDeletion()) return;
    const bool inPause = runsInPause(n, parentRunsInPause);
    Lifetime alive = n.lifetime();
    // The pause is read at each node: what runs before may set or lift it.
    if (!paused || inPause) {
        n.advance(dt);
        if (!*alive) return;
        n.process(dt);
    } else if (!n.idle()) {
        learnFromType(n);
    }
    if (!*alive) return;
    probeWake(n);
    noteIdleType(n);
    // Index loop: children may be added while we walk; removals wait for the frame end.
    for (std::size_t i = 0; i < n.children_.size(); ++i) {
        if (!*alive) return;
        // A subtree where every node does nothing in its hooks is not walked again.
        if (!n.busyKids_[i]) continue;
        Node* c = n.children_[i].get();
        walk(*c, dt, inPause);
        if (!*alive) return;
        // Unless the children moved meanwhile (then it stays marked busy a frame longer).
        if (i < n.children_.size() && n.children_[i].get() == c) n.busyKids_[i] = c->busyBelow_;
    }
    // Read after the walk: a child added anywhere below meanwhile marked its way up.
    n.busyBelow_ = !(n.idle() || n.resting()) ||
                   std::find(n.busyKids_.begin(), n.busyKids_.end(), true) != n.busyKids_.end();
}

// A node stopped by the pause has its hooks called by nobody: what other nodes of its
// type showed stands for it, so that a paused screen's still nodes drop out too.
void SceneTree::learnFromType(Node& n) {
    // Looked up again only once another kind has been noted since.
    if (n.typesSeen_ == idleTypes_.size()) return;
    n.typesSeen_ = static_cast<std::uint32_t>(idleTypes_.size());
    if (idleTypes_.count(std::type_index(typeid(n)))) n.plainHooks_ |= Node::kPlainAll;
}

// The search for the soonest wake stops at the first node due now: while something plays,
// the nodes after it are never asked. One whose other hooks do nothing is asked here, once,
// so that it can drop out of the walks.
void SceneTree::probeWake(Node& n) {
    constexpr std::uint8_t ran = Node::kPlainAdvance | Node::kPlainProcess;
    constexpr std::uint8_t known = Node::kPlainWake | Node::kWakeProbed;
    if ((n.plainHooks_ & ran) != ran || (n.plainHooks_ & known) != 0) return;
    n.plainHooks_ |= Node::kWakeProbed;
    (void)n.wakeIn();
}

void SceneTree::noteIdleType(Node& n) {
    if (!n.idle() || (n.plainHooks_ & Node::kTypeNoted)) return;
    idleTypes_.insert(std::type_index(typeid(n)));
    n.plainHooks_ |= Node::kTypeNoted;
}

void SceneTree::advance(double dt) {
    time_ += dt;
    ++frame_;
    walking_ = true;
    walk(*root_, dt, false);
    walking_ = false;
    flushFrees();
    if (!pendingScene_.empty()) {
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        setScene(next);
    }
}

namespace {

double soonestWake(const Node& n, bool paused, bool parentRunsInPause) {
    if (n.isQueuedForDeletion()) return Node::kNever;
    const bool inPause = runsInPause(n, parentRunsInPause);
    // A paused node may hold children that run on during the pause.
    double soonest = Node::kNever;
    if (!paused || inPause) soonest = n.wakeIn();
    for (std::size_t i = 0; i < n.children().size(); ++i) {
        if (soonest <= 0) break;
        if (!n.childMayHaveWork(i)) continue;
        soonest = std::min(soonest, soonestWake(*n.children()[i], paused, inPause));
    }
    return soonest;
}

}  // namespace

double SceneTree::nextWake() const {
    if (!frees_.empty() || !pendingScene_.empty()) return 0;
    movers_.clear();
    double soonest = soonestWake(*root_, paused, false);
    // Each move was worked out as if it were the only one: one inside another goes faster.
    return moversOverlap() ? 0 : soonest;
}

void SceneTree::noteShown(std::vector<const Node*>& shown, std::vector<const Node*>& offWindow) {
    shown_.swap(shown);
    offWindow_.swap(offWindow);
    painted_ = true;
}

bool SceneTree::canBeSeen(const Node& n, bool moving) const {
    if (!painted_ || std::binary_search(shown_.begin(), shown_.end(), &n)) return true;
    return moving && std::binary_search(offWindow_.begin(), offWindow_.end(), &n);
}

void SceneTree::notePlaced(std::vector<Placement>& placed, bool wholePixels) {
    placed_.swap(placed);
    wholePixels_ = wholePixels;
}

namespace {

// Seconds until a corner at x, moving at v, is put on another whole pixel: it is cut
// towards zero, so it stays on its pixel within [k, k + 1) above zero, (k - 1, k] below
// it, and (-1, 1) at zero.
double untilCornerLands(double x, double v) {
    if (v == 0) return Node::kNever;
    const double k = std::trunc(x);
    const double hi = k > 0 ? k + 1 : k < 0 ? k : 1;
    const double lo = k > 0 ? k : k < 0 ? k - 1 : -1;
    return std::max(0.0, v > 0 ? (hi - x) / v : (x - lo) / -v);
}

bool holds(const Node& n, const Node* drawer) {
    for (; drawer; drawer = drawer->parent())
        if (drawer == &n) return true;
    return false;
}

}  // namespace

double SceneTree::untilNewPixel(const Node& n, const Motion& m, const void* by) const {
    if (!painted_ || !wholePixels_) return 0;
    // Each move once, however often it is asked about between two wakes.
    const Mover mover{&n, by};
    if (std::find(movers_.begin(), movers_.end(), mover) == movers_.end()) movers_.push_back(mover);
    const bool grows = m.growth.x != 0 || m.growth.y != 0;
    double soonest = Node::kNever;
    for (const Placement& p : placed_) {
        if (!holds(n, p.node)) continue;
        // A turned picture turns about a point that grows with it, off the whole pixels.
        if (grows && p.turned) return 0;
        const double vx = m.velocity.x + (p.x - m.origin.x) * m.growth.x;
        const double vy = m.velocity.y + (p.y - m.origin.y) * m.growth.y;
        soonest = std::min({soonest, untilCornerLands(p.x, vx), untilCornerLands(p.y, vy),
                            untilCornerLands(p.w, p.w * m.growth.x),
                            untilCornerLands(p.h, p.h * m.growth.y)});
        if (soonest <= 0) return 0;
    }
    return soonest;
}

bool SceneTree::moversOverlap() const {
    for (std::size_t i = 0; i < movers_.size(); ++i)
        for (std::size_t k = 0; k < movers_.size(); ++k)
            if (i != k && holds(*movers_[i].node, movers_[k].node)) return true;
    return false;
}

void SceneTree::flushFrees() {
    while (!frees_.empty()) {
        auto batch = std::move(frees_);
        frees_.clear();
        // Children queued with their parent go with it; skip any already gone.
        std::vector<std::weak_ptr<bool>> alive;
        for (Node* n : batch) alive.push_back(n->lifetime());
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (alive[i].expired()) continue;
            Node* n = batch[i];
            if (n == scene_) scene_ = nullptr;
            if (Node* p = n->parent()) p->detach(*n).reset();
        }
    }
}

long long SceneTree::unixTime() const {
    if (fixedUnixTime_ != 0) return fixedUnixTime_;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

namespace {

struct Hit {
    Node* node = nullptr;
    int z = 0;
    long order = 0;
};

void collectHits(Node& n, Vec2 p, int z, long& order, Hit& best) {
    if (!n.visible() || n.isQueuedForDeletion()) return;
    int myZ = z + n.zIndex;
    ++order;
    if (n.canProcess() && n.hitTest(p)) {
        if (!best.node || myZ > best.z || (myZ == best.z && order > best.order))
            best = {&n, myZ, order};
    }
    for (std::size_t i = 0; i < n.children().size(); ++i)
        collectHits(*n.children()[i], p, myZ, order, best);
}

}  // namespace

Node* SceneTree::topmostAt(Vec2 p) {
    Hit best;
    long order = 0;
    collectHits(*root_, p, 0, order, best);
    return best.node;
}

void SceneTree::pointerPress(Vec2 p) {
    pointerPressed.emit(p);
    Node* hit = topmostAt(p);
    pressed_ = hit;
    pressedAlive_ = hit ? hit->lifetime() : nullptr;
    if (hit) hit->pointerDown(p);
}

void SceneTree::pointerRelease(Vec2 p) {
    pointerReleased.emit(p);
    Node* target = pressed_;
    bool alive = pressedAlive_ && *pressedAlive_;
    pressed_ = nullptr;
    pressedAlive_.reset();
    if (!target || !alive) return;
    bool inside = target->canProcess() && target->isVisibleInTree() && target->hitTest(p);
    target->pointerUp(p, inside);
}

bool SceneTree::tap(std::string_view path) {
    Node* n = root_->find(path);
    Vec2 p;
    if (!n || !n->tapPoint(p)) {
        console("nothing to tap at " + std::string(path));
        return false;
    }
    tapAt(p);
    return true;
}

void SceneTree::pointerMove(Vec2 p) {
    if (pressed_ && pressedAlive_ && *pressedAlive_) pressed_->pointerDrag(p);
}

void SceneTree::tapAt(Vec2 p) {
    pointerPress(p);
    pointerRelease(p);
}

}  // namespace engine
