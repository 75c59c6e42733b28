#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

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

    // The linear gain of a level in decibels: 0 dB plays the file as it is recorded.
    static double gainFor(double db);
    // The sound's samples as they reach the mixer at a level: a gain above 0 dB is applied
    // to the samples themselves (the mixer's channel volume only attenuates), and where a
    // sample would pass full scale a soft limiter holds it below, never a hard clip.
    static std::vector<std::int16_t> played(const std::vector<std::int16_t>& samples, double db);
    // Samples from kLimiterKnee of full scale up are bent smoothly toward kLimiterCeiling,
    // which they never reach.
    static constexpr double kLimiterKnee = 0.5;
    static constexpr double kLimiterCeiling = 0.97;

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
    bool resting() const override { return !playing_; }
    bool setProperty(std::string_view n, const Value& v) override;
    bool getProperty(std::string_view n, Value& out) const override;

  private:
    void load();
    // Amplification on the mixer's thread, attenuation by the channel volume.
    void applyGain();

    Mix_Chunk* chunk_ = nullptr;
    bool loaded_ = false;
    double length_ = 0;
    int channel_ = -1;
    bool playing_ = false;
    double position_ = 0;
    // Read by the mixer's thread while the channel plays.
    std::atomic<double> amplification_{1};
};

}  // namespace engine
