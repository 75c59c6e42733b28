#pragma once

#include <algorithm>
#include <memory>

#include "engine/Node.h"

struct Mix_Chunk;

namespace engine {

// Opens the sound device for the run; without one, players keep their state and timing
// and are simply silent.
class AudioDevice {
  public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    static bool open();

  private:
    bool opened_ = false;
};

// Plays one sound file at a volume in decibels. Its end is measured on the tree's clock,
// so it follows virtual time in tests exactly as the real clock in the game.
class AudioPlayer : public Node {
  public:
    explicit AudioPlayer(std::string name = "AudioPlayer");
    ~AudioPlayer() override;

    std::string stream;  // "sound/Clic.wav"
    double volumeDb = 0;

    // The gain in [0, 1] for a level in decibels: 0 dB plays the file as it is, and levels
    // above it stay at full gain, so that nothing ever clips.
    static double gainFor(double db);
    static constexpr double kHeadroomDb = 0;

    void play(double from = 0);
    void stop();
    bool playing() const { return playing_; }
    double length();
    double playbackPosition() const { return position_; }
    void setVolumeDb(double db);

    Signal<> finished;

    void advance(double dt) override;
    // Its end is due when it has played its length (a playing sound is always loaded).
    double wakeIn() const override {
        return playing_ ? std::max(0.0, length_ - position_) : kNever;
    }
    bool setProperty(std::string_view n, const Value& v) override;
    bool getProperty(std::string_view n, Value& out) const override;

  private:
    void load();

    Mix_Chunk* chunk_ = nullptr;
    bool loaded_ = false;
    double length_ = 0;
    int channel_ = -1;
    bool playing_ = false;
    double position_ = 0;
};

}  // namespace engine
