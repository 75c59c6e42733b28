/*
 * Plays cues and music by name at the volume of the settings, and loops the two music tracks by
 * restarting each when it ends. Changing from one track to the other goes through a fade
 * animation, whose end stops the old track and starts the new one. Each track's stop flag tells
 * trackEnded that an ending is wanted and must not restart it.
 */
#include "services/Audio.h"

#include <array>

#include "assets/SoundNames.h"
#include "engine/Log.h"
#include "services/ConfigManager.h"

namespace zibs {

namespace {

// Every sound of data/assets/sounds.txt with its class; the screens play their own cues.
using Class = assets::SoundClass;
using Cue = assets::Sound;
constexpr const auto& kCues = assets::kSounds;

Class classOf(std::string_view name) {
    for (const Cue& c : kCues)
        if (name == c.name) return c.kind;
    return Class::Normal;
}

}  // namespace

Audio::Audio(ConfigManager& config) : Node("Audio"), config_(config) {
    pauseMode = engine::PauseMode::Process;
    for (const Cue& c : kCues) {
        // Screen cues get no player, so play() only logs their names.
        if (c.kind == Class::Screen) continue;
        auto& p = add<engine::AudioPlayer>(c.name);
        p.stream = std::string("sound/") + c.name + ".wav";
        players_[c.name] = &p;
    }
    mixage_ = &add<engine::AnimationPlayer>("MixageAudio");
    // The loop above must have made both music players: operator[] would insert a null pointer for
    // a missing name.
    players_["Musique"]->finished.connect(lifetime(),
                                          [this] { trackEnded("Musique", stopMusique); });
    players_["MusiqueMenu"]->finished.connect(
        lifetime(), [this] { trackEnded("MusiqueMenu", stopMusiqueMenu); });
    mixage_->finished.connect(lifetime(), [this](const std::string& anim) {
        if (anim == "Fondu") {
            players_["MusiqueMenu"]->stop();
            stopMusiqueMenu = false;  // a commanded stop raises no end event
            play("Musique");
        } else if (anim == "Fondu2") {
            players_["Musique"]->stop();
            stopMusique = false;
            play("MusiqueMenu");
        }
    });
}

engine::AudioPlayer* Audio::player(const std::string& name) const {
    auto it = players_.find(name);
    return it == players_.end() ? nullptr : it->second;
}

bool Audio::isPlaying(const std::string& name) const {
    auto* p = player(name);
    return p && p->playing();
}

void Audio::play(const std::string& son) {
    auto* p = player(son);
    if (!p) {
        engine::console("no sound named " + son);
        return;
    }
    Class kind = classOf(son);
    if (kind == Class::Music) {
        int level = config_.musique.whole();
        // A track already playing keeps its place and volume; a cue has no such check.
        if (level <= 1 || p->playing()) return;
        p->setVolumeDb(musicVolume(level));
        p->play();
        return;
    }
    int level = config_.son.whole();
    if (level <= 1) return;
    // At level 3 a normal cue plays at -45 + 10 + 30 = -5 dB, a louder one at 5 dB.
    p->setVolumeDb(cueVolume(level, kind == Class::Louder));
    p->play();
}

void Audio::fade(const std::string& from, bool& stopFlag, const std::string& animation) {
    // Set before the fade so that a track reaching its end during that second is not restarted.
    stopFlag = true;
    engine::Animation& a = mixage_->animation(animation);
    a.clearTracks();
    a.length = 1;
    // Starting from the present volume avoids a jump: -15 dB fades to -55.
    double now = player(from)->volumeDb;
    int t = a.addTrack(from, "volume_db");
    a.tracks[t].insertKey(0, now);
    a.tracks[t].insertKey(1, now - 40);
    mixage_->play(animation);
}

void Audio::MenuToPlayMusique() {
    fade("MusiqueMenu", stopMusiqueMenu, "Fondu");
}

void Audio::PlayToMenuMusique() {
    fade("Musique", stopMusique, "Fondu2");
}

void Audio::changeVolumeMusique(const std::string& track, int level) {
    // Any name but "Musique" means the menu's track.
    bool table = track == "Musique";
    auto* p = player(table ? "Musique" : "MusiqueMenu");
    bool& stopFlag = table ? stopMusique : stopMusiqueMenu;
    if (level <= 1) {
        stopFlag = true;
        p->stop();
        stopFlag = false;  // the stop raises no end event: the next start loops again
        return;
    }
    if (!p->playing()) p->play();
    p->setVolumeDb(musicVolume(level));
}

void Audio::trackEnded(const std::string& name, bool& stopFlag) {
    if (stopFlag) {
        // The flag covers one ending only; the next one loops again.
        stopFlag = false;
        return;
    }
    player(name)->play();
}

}  // namespace zibs
