/*
 * Drives the Audio service inside a scene tree with the services installed, then checks the
 * mixer's output on the sound files themselves. The service tests set the levels son (cues) and
 * musique (tracks) in the configuration, call play, and read the player's state. Time moves when
 * run advances the tree, so fades and track ends happen at known moments. The sample tests at the
 * end need no tree: they pass recorded samples through AudioPlayer::played.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <string>
#include <vector>

#include "assets/SoundNames.h"
#include "engine/SceneTree.h"
#include "engine/Storage.h"
#include "services/App.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/Services.h"
#include "support/TempDataDir.h"

using namespace zibs;

namespace {

// The member order matters: dir is built before the tree and destroyed after it, so the temporary
// folder outlives the services that use it.
struct AudioFixture {
    TempDataDir dir;
    engine::SceneTree tree{zibs::appInfo()};
    AudioFixture() { installServices(tree); }
    Audio& a() { return audio(tree.root()); }
    ConfigManager& c() { return config(tree.root()); }
    // Advances in steps of 0.05 s, twenty to a second. Adding 0.5 rounds to the nearest step, so a
    // product just under 12 still gives 12 steps.
    void run(double s) {
        for (int i = 0; i < static_cast<int>(s * 20 + 0.5); ++i) tree.advance(0.05);
    }
};

}  // namespace

TEST(Audio, VolumeClassesFollowTheLevels) {
    EXPECT_DOUBLE_EQ(Audio::musicVolume(3), -15);
    EXPECT_DOUBLE_EQ(Audio::cueVolume(3, false), -5);
    EXPECT_DOUBLE_EQ(Audio::cueVolume(3, true), 5);
    // 0 dB plays a file as recorded; the levels above it amplify.
    EXPECT_DOUBLE_EQ(engine::AudioPlayer::gainFor(0), 1.0);
    // A gain is a factor on the samples, so this asks for more than ten times the recorded
    // amplitude at the top level.
    EXPECT_GT(engine::AudioPlayer::gainFor(Audio::cueVolume(Audio::kMaxLevel, true)), 10.0);
    EXPECT_LT(engine::AudioPlayer::gainFor(Audio::musicVolume(3)),
              engine::AudioPlayer::gainFor(Audio::cueVolume(3, false)));
}

TEST(Audio, LevelOneIsSilent) {
    AudioFixture f;
    // son governs cues and leaves music alone, so Musique must still start. The second half swaps
    // the two levels to show the reverse.
    f.c().son = 1;
    f.a().play("Clic");
    f.a().play("Musique");
    EXPECT_FALSE(f.a().isPlaying("Clic"));
    EXPECT_TRUE(f.a().isPlaying("Musique"));
    f.a().player("Musique")->stop();
    f.c().son = 3;
    f.c().musique = 1;
    f.a().play("MusiqueMenu");
    f.a().play("Win");
    EXPECT_FALSE(f.a().isPlaying("MusiqueMenu"));
    EXPECT_TRUE(f.a().isPlaying("Win"));
    // Win belongs to the louder cues: at level 3 it gets 5 dB, where an ordinary cue gets -5.
    EXPECT_DOUBLE_EQ(f.a().player("Win")->volumeDb, 5);
}

TEST(Audio, SliderFromOneStartsTheTrackAndPlayingTrackKeepsItsPlace) {
    AudioFixture f;
    f.c().musique = 1;
    // The level passed in decides the volume. The configuration still says 1, yet the track starts
    // at the -15 dB of level 3.
    f.a().changeVolumeMusique("MusiqueMenu", 3);
    EXPECT_TRUE(f.a().isPlaying("MusiqueMenu"));
    EXPECT_DOUBLE_EQ(f.a().player("MusiqueMenu")->volumeDb, -15);
    f.run(2);
    // Calling play on a track that is already running neither rewinds it nor applies the new
    // level. The volume stays at -15 and the position remains near 2 s.
    f.c().musique = 4.0;
    f.a().play("MusiqueMenu");
    EXPECT_DOUBLE_EQ(f.a().player("MusiqueMenu")->volumeDb, -15);
    EXPECT_GT(f.a().player("MusiqueMenu")->playbackPosition(), 1.9);
    f.a().changeVolumeMusique("MusiqueMenu", 1);
    EXPECT_FALSE(f.a().isPlaying("MusiqueMenu"));
}

TEST(Audio, CueAskedAgainStartsOverFromItsBeginning) {
    AudioFixture f;
    f.a().play("TicTac");
    f.run(0.1);
    EXPECT_GT(f.a().player("TicTac")->playbackPosition(), 0);
    // Unlike a music track, a cue goes back to 0 when asked again. No time passes before the
    // check, so the position is exactly 0.
    f.a().play("TicTac");
    EXPECT_DOUBLE_EQ(f.a().player("TicTac")->playbackPosition(), 0);
}

TEST(Audio, CrossFadeLowersTheOldTrackBy40dBOverOneSecondEvenWhilePaused) {
    AudioFixture f;
    f.a().play("Musique");
    f.tree.paused = true;
    f.a().PlayToMenuMusique();
    f.run(0.5);
    // The track starts at -15 dB and half of the 40 dB fade is gone after 0.5 s: -15 - 20 = -35.
    EXPECT_NEAR(f.a().player("Musique")->volumeDb, -35, 1.0);
    EXPECT_FALSE(f.a().isPlaying("MusiqueMenu"));
    // Makes 1.1 s in total, just past the one-second fade. The menu track starts once the old one
    // has stopped, not alongside it.
    f.run(0.6);
    EXPECT_FALSE(f.a().isPlaying("Musique"));
    EXPECT_TRUE(f.a().isPlaying("MusiqueMenu"));
    EXPECT_DOUBLE_EQ(f.a().player("MusiqueMenu")->volumeDb, -15);
}

TEST(Audio, TrackRestartsAtItsEndUnlessAStopWasAsked) {
    AudioFixture f;
    f.a().play("Musique");
    double length = f.a().player("Musique")->length();
    // A track this long keeps the position check below meaningful: a position under 1 s can then
    // only mean a restart.
    ASSERT_GT(length, 10);
    f.run(length + 0.5);
    EXPECT_TRUE(f.a().isPlaying("Musique"));
    EXPECT_LT(f.a().player("Musique")->playbackPosition(), 1);
    // The request serves once: the track stops at its next end and the flag goes back to false.
    f.a().stopMusique = true;
    f.run(length + 0.5);
    EXPECT_FALSE(f.a().isPlaying("Musique"));
    EXPECT_FALSE(f.a().stopMusique);
}

// A hand-edited config.ini can hold any level; one above the sliders' top plays at the top
// instead of overflowing the volume sum.
TEST(Audio, LevelsAboveTheTopPlayAtTheTop) {
    const std::vector<std::string> levels = {"6",   "214748365", "2147483647", "99999999999",
                                             "inf", "1e300",     "5.0"};
    for (const std::string& level : levels) {
        TempDataDir dir;
        // The file must exist before installServices, because the configuration is read when its
        // manager is built. AudioFixture installs the services in its constructor, which would be
        // too early here.
        ASSERT_TRUE(engine::writeFileAtomic(
            engine::userDataDir(zibs::appInfo()) / "config.ini",
            "[musique]\nmusique=" + level + "\n[son]\nson=" + level + "\n"));
        engine::SceneTree tree;
        installServices(tree);
        Audio& a = audio(tree.root());
        a.play("Musique");
        a.play("Win");
        a.play("Clic");
        EXPECT_DOUBLE_EQ(a.player("Musique")->volumeDb, Audio::musicVolume(Audio::kMaxLevel))
            << level;
        EXPECT_DOUBLE_EQ(a.player("Win")->volumeDb, Audio::cueVolume(Audio::kMaxLevel, true))
            << level;
        EXPECT_DOUBLE_EQ(a.player("Clic")->volumeDb, Audio::cueVolume(Audio::kMaxLevel, false))
            << level;
    }
}

namespace {

// Reads up to 441000 samples of a sound, or returns an empty vector if the file cannot be loaded.
// Callers that need data check for empty first.
std::vector<std::int16_t> samplesOf(const std::string& name) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    std::string file = std::string(ZIBS_ASSET_DIR "/sound/") + name + ".wav";
    if (!SDL_LoadWAV(file.c_str(), &spec, &buf, &len)) return {};
    EXPECT_EQ(spec.format, AUDIO_S16SYS) << name;
    // Ten seconds are enough to hear a track's loudness.
    std::size_t n = std::min<std::size_t>(len / 2, 441000);
    // SDL gives the length in bytes and a sample takes two, hence len / 2 above. The samples are
    // copied out because SDL owns the buffer until SDL_FreeWAV.
    const auto* first = reinterpret_cast<const std::int16_t*>(buf);
    std::vector<std::int16_t> out(first, first + n);
    SDL_FreeWAV(buf);
    return out;
}

// Sums in double because squares of 16-bit samples soon outgrow an int: three at full scale
// already do. Empty input gives 0 instead of a division by zero.
double rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (std::int16_t v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

}  // namespace

// Every sound at every level of its slider, as the mixer receives it: each step is louder
// than the one before, and no sample reaches full scale, the top level included.
TEST(Audio, EveryClassGrowsLouderAtEveryLevelAndNeverClips) {
    using Class = assets::SoundClass;
    for (const assets::Sound& sound : assets::kSounds) {
        if (sound.kind == Class::Screen) continue;
        SCOPED_TRACE(sound.name);
        const auto samples = samplesOf(sound.name);
        ASSERT_FALSE(samples.empty());
        double before = 0;
        // Starts at 2 because level 1 is silence, where play starts nothing. With before at 0, the
        // first level just has to be audible.
        for (int level = 2; level <= Audio::kMaxLevel; ++level) {
            double db = sound.kind == Class::Music
                            ? Audio::musicVolume(level)
                            : Audio::cueVolume(level, sound.kind == Class::Louder);
            const auto played = engine::AudioPlayer::played(samples, db);
            double loudness = rms(played);
            // Asks for at least 5% more loudness per level, so a step lost to rounding or limiting
            // would fail.
            EXPECT_GT(loudness, before * 1.05) << "level " << level;
            before = loudness;
            // Compares magnitudes, so a deep negative sample counts as a peak too.
            auto peak = std::max_element(played.begin(), played.end(), [](auto a, auto b) {
                return std::abs(int(a)) < std::abs(int(b));
            });
            EXPECT_LT(std::abs(int(*peak)), 32767) << "level " << level;
        }
    }
}

TEST(Audio, ZeroDecibelsPlaysTheFileAsRecorded) {
    const auto samples = samplesOf("Clic");
    EXPECT_EQ(engine::AudioPlayer::played(samples, 0), samples);
}
