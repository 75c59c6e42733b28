#include "engine/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneTree.h"

namespace engine {

void Track::insertKey(double time, Value v) {
    auto it = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return k.time >= time; });
    if (it != keys.end() && std::abs(it->time - time) < 1e-9)
        it->value = std::move(v);
    else
        keys.insert(it, Key{time, std::move(v)});
}

int Track::keyAt(double t) const {
    int found = -1;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].time <= t + 1e-9) found = static_cast<int>(i);
    return found;
}

double Track::nextKey(double t, bool forwards) const {
    double best = forwards ? Node::kNever : -Node::kNever;
    for (const Key& k : keys) {
        if (forwards && k.time > t + 1e-9) best = std::min(best, k.time);
        if (!forwards && k.time < t - 1e-9) best = std::max(best, k.time);
    }
    return best;
}

int Track::segmentAt(double t, bool forwards) const {
    int i = forwards ? keyAt(t) : keyAt(t - 2e-9);
    return i >= 0 && i + 1 < static_cast<int>(keys.size()) ? i : -1;
}

Value Track::sample(double t) const {
    int i = keyAt(t);
    if (i < 0) return keys.front().value;
    if (mode == UpdateMode::Discrete || i + 1 >= static_cast<int>(keys.size()))
        return keys[i].value;
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    double span = b.time - a.time;
    return interpolate(a.value, b.value, span > 0 ? (t - a.time) / span : 1);
}

int Animation::addTrack(std::string path, std::string property, UpdateMode mode) {
    tracks.push_back(Track{std::move(path), std::move(property), mode, {}});
    return static_cast<int>(tracks.size()) - 1;
}

void Animation::removeTrack(int index) {
    if (index >= 0 && index < static_cast<int>(tracks.size())) tracks.erase(tracks.begin() + index);
}

void AnimationPlayer::play(const std::string& name, double speed, bool fromEnd) {
    auto it = animations.find(name);
    if (it == animations.end()) {
        console("no animation " + name + " on " + this->name());
        return;
    }
    bool resume = stoppedMidway_ && current_ == name && !fromEnd;
    current_ = name;
    speed_ = speed;
    stoppedMidway_ = false;
    if (!resume) pos_ = fromEnd || speed < 0 ? it->second.length : 0;
    playing_ = true;
    wakeUp();
    startFrame_ = tree() && tree()->walking() ? tree()->frame() : -1;
    // Keys at the starting point take effect at once.
    apply(pos_, pos_);
    started.emit(name);
}

void AnimationPlayer::stop(bool reset) {
    if (!playing_ && !reset) return;
    playing_ = false;
    stoppedMidway_ = !reset;
    if (reset) pos_ = 0;
}

void AnimationPlayer::seek(double t, bool update) {
    double from = pos_;
    pos_ = t;
    if (update) apply(from, t);
}

void AnimationPlayer::advance(double dt) {
    if (!playing_) return;
    if (tree() && startFrame_ == tree()->frame()) return;
    auto it = animations.find(current_);
    if (it == animations.end()) {
        playing_ = false;
        return;
    }
    double length = it->second.length;
    double from = pos_;
    pos_ += dt * speed_ * playbackSpeed;
    bool done = false;
    if (pos_ >= length && speed_ * playbackSpeed > 0) {
        pos_ = length;
        done = true;
    } else if (pos_ <= 0 && speed_ * playbackSpeed < 0) {
        pos_ = 0;
        done = true;
    }
    Lifetime alive = lifetime();
    apply(from, pos_);
    if (!*alive || !done) return;
    playing_ = false;
    std::string name = current_;
    finished.emit(name);
}

double AnimationPlayer::wakeIn() const {
    if (!playing_) return kNever;
    auto it = animations.find(current_);
    double rate = speed_ * playbackSpeed;
    if (it == animations.end()) return 0;  // the next advance stops it
    if (rate == 0) return kNever;
    bool forwards = rate > 0;
    // Discrete tracks change only at their keys; the end is due in any case.
    double next = forwards ? it->second.length : 0;
    for (const Track& t : it->second.tracks) {
        if (t.keys.empty()) continue;
        double k = t.nextKey(pos_, forwards);
        // A gliding value shows every frame, unless nothing it moves is on the screen, or
        // what it moves stays on its whole pixels until some time before the next key.
        if (t.mode == UpdateMode::Continuous && t.keys.size() > 1) {
            if (!shows(t)) continue;
            int at = t.segmentAt(pos_, forwards);
            // Between two equal keys (or outside the keys) the value rests.
            bool rests = at < 0 || t.keys[static_cast<std::size_t>(at)].value ==
                                       t.keys[static_cast<std::size_t>(at) + 1].value;
            double land = rests ? Node::kNever : untilLanding(t, forwards);
            if (land <= 0) return 0;
            // Woken a little after the landing: the loop may wake a millisecond early, and
            // a wake just before it would show the landing one frame late.
            if (land < Node::kNever) land += kLandingLate * std::abs(rate);
            k = forwards ? std::min(k, pos_ + land) : std::max(k, pos_ - land);
        }
        next = forwards ? std::min(next, k) : std::max(next, k);
    }
    return std::max(0.0, (next - pos_) / rate);
}

namespace {

// How a track's value changes per animation second, in the direction of play, over the
// stretch of keys from key i, and the values at its two ends; false unless it glides
// between two numbers or two points. A number is put on the axis its property names.
bool glide(const Track& t, int i, bool forwards, Vec2& from, Vec2& to, Vec2& rate) {
    const Key& a = t.keys[static_cast<std::size_t>(i)];
    const Key& b = t.keys[static_cast<std::size_t>(i) + 1];
    const double span = b.time - a.time;
    if (span <= 0 || a.value.index() != b.value.index()) return false;
    if (const Vec2* p = std::get_if<Vec2>(&a.value)) {
        from = *p;
        to = std::get<Vec2>(b.value);
    } else if (const double* d = std::get_if<double>(&a.value)) {
        const bool x = t.property.ends_with(":x");
        from = x ? Vec2{*d, 0} : Vec2{0, *d};
        to = x ? Vec2{std::get<double>(b.value), 0} : Vec2{0, std::get<double>(b.value)};
    } else {
        return false;
    }
    rate = (to - from) * ((forwards ? 1 : -1) / span);
    return true;
}

}  // namespace

double AnimationPlayer::untilLanding(const Track& t, bool forwards) const {
    const bool moves =
        t.property == "position" || t.property == "position:x" || t.property == "position:y";
    if (!moves && t.property != "scale") return 0;
    int i = t.segmentAt(pos_, forwards);
    if (i < 0) return Node::kNever;
    Vec2 from, to, rate;
    const Node* n = target(t);
    if (!glide(t, i, forwards, from, to, rate) || !n || !tree()) return 0;
    Motion m;
    if (moves) {
        // The move as the screen sees it: turned and scaled by the node's parent.
        Transform p = n->parent() ? n->parent()->globalTransform() : Transform{};
        m.velocity = p.apply(rate) - p.apply({});
    } else {
        // Growing about the node's own corner, upright, never through zero.
        Transform g = n->globalTransform();
        if (g.rotation != 0 || !(from.x * to.x > 0 && from.y * to.y > 0) || n->scale.x == 0 ||
            n->scale.y == 0)
            return 0;
        m.origin = g.origin;
        m.growth = {rate.x / n->scale.x, rate.y / n->scale.y};
    }
    return tree()->untilNewPixel(*n, m, &t);
}

bool AnimationPlayer::shows(const Track& t) const {
    const Node* n = target(t);
    if (!n) return false;
    // Showing or lifting it above what covers it may bring it into sight.
    if (t.property == "visible" || t.property == "z_index") return true;
    if (!n->isVisibleInTree()) return false;
    bool moving = t.property.starts_with("position") || t.property == "scale" ||
                  t.property == "rotation" || t.property == "size";
    return !tree() || tree()->canBeSeen(*n, moving);
}

namespace {

// Tracks of animations built and thrown away as a screen goes: the held targets are let
// go past this many.
constexpr std::size_t kMostHeld = 64;

}  // namespace

Node* AnimationPlayer::findTarget(const Track& t) const {
    if (t.path.starts_with("/")) return find(t.path);
    Node* base = parent() ? parent() : const_cast<AnimationPlayer*>(this);
    return t.path.empty() || t.path == "." ? base : base->find(t.path);
}

// Whether the path leads to n, read upwards from n: each name of the path is the name of
// n or of one of its parents in turn, and the last parent is where the path starts. Paths
// that climb or stand still ("..", ".") are always searched.
bool AnimationPlayer::standsAt(const Node& n, std::string_view path) const {
    const Node* start = parent() ? parent() : this;
    if (path.starts_with("/")) {
        if (!tree() || !path.starts_with("/root/")) return false;
        start = &tree()->root();
        path.remove_prefix(6);
    }
    const Node* at = &n;
    while (!path.empty()) {
        const std::size_t slash = path.rfind('/');
        std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (name.empty() || name == "." || name == ".." || !at || at->name() != name ||
            at->isQueuedForDeletion())
            return false;
        at = at->parent();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    }
    return at == start;
}

Node* AnimationPlayer::target(const Track& t) const {
    for (HeldTarget& h : held_) {
        if (h.track != &t) continue;
        if (*h.alive && h.path == t.path && standsAt(*h.node, t.path)) return h.node;
        Node* n = findTarget(t);
        if (n) h = {&t, t.path, n->lifetime(), n};
        return n;
    }
    Node* n = findTarget(t);
    if (!n || t.path.empty()) return n;
    if (held_.size() >= kMostHeld) held_.clear();
    held_.push_back({&t, t.path, n->lifetime(), n});
    return n;
}

void AnimationPlayer::apply(double from, double to) {
    auto it = animations.find(current_);
    if (it == animations.end()) return;
    // Copy: a property change may rebuild this very animation. A steady animation's copy
    // fits in the last one's room, so it allocates nothing; one made while a change sets
    // off this player again is a fresh copy of its own.
    std::vector<Track> nested;
    std::vector<Track>& tracks = inApply_ ? nested : applying_;
    tracks = it->second.tracks;
    const bool outer = !inApply_;
    inApply_ = true;
    applyTracks(tracks, from, to);
    if (outer) inApply_ = false;
}

void AnimationPlayer::applyTracks(const std::vector<Track>& tracks, double from, double to) {
    bool first = from == to;
    for (const Track& t : tracks) {
        if (t.keys.empty()) continue;
        Node* n = target(t);
        if (!n) continue;
        if (t.mode == UpdateMode::Discrete) {
            int a = t.keyAt(from), b = t.keyAt(to);
            if (first ? b < 0 : a == b) continue;
            if (b < 0) b = 0;
            n->setProperty(t.property, t.keys[b].value);
        } else {
            n->setProperty(t.property, t.sample(to));
        }
    }
}

bool AnimationPlayer::setProperty(std::string_view n, const Value& v) {
    if (n == "playback_speed")
        playbackSpeed = asNumber(v);
    else
        return Node::setProperty(n, v);
    return true;
}

}  // namespace engine
