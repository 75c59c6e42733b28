#pragma once

#include <map>
#include <string>

#include "engine/AnimationPlayer.h"
#include "engine/AudioPlayer.h"
#include "engine/Node.h"

namespace zibs {

class ConfigManager;

// The game's music and sound cues. Lives under /root for the whole run, so the music goes
// on across screens; keeps playing and fading while a screen is paused.
class Audio : public engine::Node {
  public:
    explicit Audio(ConfigManager& config);

    static constexpr double sonMin = -45;
    // The music and sound sliders run from silent (1) to this level.
    static constexpr int kMaxLevel = 5;

    bool stopMusique = false;
    bool stopMusiqueMenu = false;

    // Starts a cue, or a music track that is not already playing, at the level of the
    // settings; nothing at level 1.
    void play(const std::string& son);
    void MenuToPlayMusique();
    void PlayToMenuMusique();
    void changeVolumeMusique(const std::string& track, int level);

    bool isPlaying(const std::string& name) const;
    engine::AudioPlayer* player(const std::string& name) const;
    engine::AnimationPlayer& mixage() const { return *mixage_; }

    // Volume in decibels of a cue or track class at a level. A level above the sliders'
    // top (a hand-edited settings file) plays at the top; reckoned in floating point, so
    // that no stored level can overflow the sum.
    static double musicVolume(int level) { return sonMin + 10.0 * playedLevel(level); }
    static double cueVolume(int level, bool louder) {
        return sonMin + (louder ? 20.0 : 10.0) + 10.0 * playedLevel(level);
    }

  private:
    static double playedLevel(int level) { return level > kMaxLevel ? kMaxLevel : level; }
    // Fades a track out by 40 dB over a second; the animation's end starts the other one.
    void fade(const std::string& from, bool& stopFlag, const std::string& animation);
    void trackEnded(const std::string& name, bool& stopFlag);

    ConfigManager& config_;
    std::map<std::string, engine::AudioPlayer*, std::less<>> players_;
    engine::AnimationPlayer* mixage_ = nullptr;
};

}  // namespace zibs
