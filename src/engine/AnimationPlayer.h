#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

enum class UpdateMode { Discrete, Continuous };

struct Key {
    double time = 0;
    Value value;
};

// A value track: one property of one node, found by a path relative to the player's
// parent (or absolute from /root).
struct Track {
    std::string path;
    std::string property;
    UpdateMode mode = UpdateMode::Continuous;
    std::vector<Key> keys;

    void insertKey(double time, Value v);
    // Index of the last key at or before t, or -1.
    int keyAt(double t) const;
    // The time of the first key after t (forwards) or the last before it (backwards).
    double nextKey(double t, bool forwards) const;
    // The key that begins the stretch between two keys that play runs through from t on,
    // forwards or backwards; -1 before the first key or after the last.
    int segmentAt(double t, bool forwards) const;
    Value sample(double t) const;
};

struct Animation {
    double length = 1;
    std::vector<Track> tracks;

    int addTrack(std::string path, std::string property, UpdateMode mode = UpdateMode::Continuous);
    void removeTrack(int index);
    void clearTracks() { tracks.clear(); }
};

// Plays named animations made of value tracks, forwards or backwards, at a speed.
class AnimationPlayer : public Node {
  public:
    explicit AnimationPlayer(std::string name = "AnimationPlayer") : Node(std::move(name)) {}

    std::map<std::string, Animation, std::less<>> animations;
    double playbackSpeed = 1;

    Animation& animation(const std::string& name) { return animations[name]; }
    bool has(std::string_view name) const { return animations.find(name) != animations.end(); }

    // Plays from the start (or the end, backwards); playing the current animation after
    // stop(false) resumes where it stood.
    void play(const std::string& name, double speed = 1, bool fromEnd = false);
    void playBackwards(const std::string& name) { play(name, -1, true); }
    // Stops; with reset the position goes back to the start.
    void stop(bool reset = true);
    void seek(double t, bool update = true);
    bool isPlaying() const { return playing_; }
    const std::string& currentAnimation() const { return current_; }
    double position() const { return pos_; }

    Signal<const std::string&> started;
    Signal<const std::string&> finished;

    void advance(double dt) override;
    double wakeIn() const override;
    bool resting() const override { return !playing_; }
    bool setProperty(std::string_view n, const Value& v) override;

  private:
    void apply(double from, double to);
    void applyTracks(const std::vector<Track>& tracks, double from, double to);
    Node* target(const Track& t) const;
    // Whether a track moves something that can be seen (or may bring it into sight).
    bool shows(const Track& t) const;
    // For a track that moves its node across the screen: animation seconds from now
    // until what it moves lands on another whole pixel, within the keys around now
    // (Node::kNever when it stands still between them); 0 when that is not known.
    double untilLanding(const Track& t, bool forwards) const;

    // How long after a predicted landing the player wakes, in seconds.
    static constexpr double kLandingLate = 0.002;

    std::string current_;
    double pos_ = 0;
    double speed_ = 1;
    bool playing_ = false;
    bool stoppedMidway_ = false;
    long startFrame_ = -1;
    // The tracks apply() walks, copied into the room of the last frame's copy.
    std::vector<Track> applying_;
    bool inApply_ = false;
    // The node each track last reached, found again only once it is gone or no longer
    // stands where the track's path leads: a frame does not search its siblings by name.
    struct HeldTarget {
        const Track* track = nullptr;
        std::string path;
        Lifetime alive;
        Node* node = nullptr;
    };
    mutable std::vector<HeldTarget> held_;
    Node* findTarget(const Track& t) const;
    bool standsAt(const Node& n, std::string_view path) const;
};

}  // namespace engine
