#include "engine/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"

namespace engine {

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        console(std::string("no sound device: ") + SDL_GetError());
        return;
    }
    // Every sound of the game is mono at 44.1 kHz: mixed as it is stored, a sound in
    // memory is the size of its file, and the device's own format is reached only at the
    // output, by SDL.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        console(std::string("no sound device: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(32);
    opened_ = true;
}

AudioDevice::~AudioDevice() {
    if (opened_) Mix_CloseAudio();
}

bool AudioDevice::open() {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&freq, &format, &channels) != 0;
}

AudioPlayer::AudioPlayer(std::string name) : Node(std::move(name)) {}

AudioPlayer::~AudioPlayer() {
    if (channel_ >= 0 && AudioDevice::open() && Mix_GetChunk(channel_) == chunk_)
        Mix_HaltChannel(channel_);
    if (chunk_) Mix_FreeChunk(chunk_);
}

double AudioPlayer::gainFor(double db) {
    return std::pow(10.0, db / 20.0);
}

namespace {

constexpr double kFullScale = 32767;

// Linear below the knee; above it a tanh curve that leaves the knee at slope 1 and rises
// toward the ceiling without reaching it, so a louder input always plays louder.
std::int16_t limited(double x) {
    const double knee = AudioPlayer::kLimiterKnee * kFullScale;
    const double room = (AudioPlayer::kLimiterCeiling - AudioPlayer::kLimiterKnee) * kFullScale;
    double a = std::abs(x);
    if (a > knee) a = knee + room * std::tanh((a - knee) / room);
    return static_cast<std::int16_t>(std::lround(std::copysign(a, x)));
}

void amplify(std::int16_t* samples, std::size_t n, double gain) {
    if (gain <= 1) return;
    for (std::size_t i = 0; i < n; ++i) samples[i] = limited(samples[i] * gain);
}

// The mixer hands each channel's samples to its effects before it applies the channel
// volume: the amplification happens here, on its thread.
void amplifyEffect(int, void* stream, int len, void* udata) {
    double gain = static_cast<std::atomic<double>*>(udata)->load();
    amplify(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(len) / 2, gain);
}

int freeChannel() {
    const int count = Mix_AllocateChannels(-1);
    for (int i = 0; i < count; ++i)
        if (!Mix_Playing(i)) return i;
    return -1;
}

int channelVolume(double gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

std::vector<std::int16_t> AudioPlayer::played(const std::vector<std::int16_t>& samples, double db) {
    const double gain = gainFor(db);
    std::vector<std::int16_t> out = samples;
    amplify(out.data(), out.size(), gain);
    const int volume = channelVolume(gain);
    for (auto& s : out) s = static_cast<std::int16_t>(s * volume / MIX_MAX_VOLUME);
    return out;
}

void AudioPlayer::applyGain() {
    double gain = gainFor(volumeDb);
    amplification_ = std::max(1.0, gain);
    if (channel_ >= 0) Mix_Volume(channel_, channelVolume(gain));
}

void AudioPlayer::load() {
    if (loaded_) return;
    loaded_ = true;
    std::string file = assetPath(tree() ? tree()->app() : AppInfo{}, stream);
    if (AudioDevice::open()) {
        chunk_ = Mix_LoadWAV(file.c_str());
        if (chunk_) {
            int freq = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&freq, &format, &channels);
            double bytesPerSecond = freq * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
            length_ = chunk_->alen / bytesPerSecond;
            return;
        }
    }
    // No device (or no decoder): read the length from the file so that timing still holds.
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &buf, &len)) {
        length_ = len / (spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8.0));
        SDL_FreeWAV(buf);
    } else {
        console("missing sound " + stream);
    }
}

double AudioPlayer::length() {
    load();
    return length_;
}

void AudioPlayer::setVolumeDb(double db) {
    volumeDb = db;
    if (channel_ >= 0 && playing_ && AudioDevice::open()) applyGain();
}

void AudioPlayer::play(double from) {
    load();
    if (channel_ >= 0 && AudioDevice::open() && Mix_GetChunk(channel_) == chunk_)
        Mix_HaltChannel(channel_);
    channel_ = -1;
    position_ = from;
    playing_ = length_ > 0;
    if (playing_) wakeUp();
    if (!chunk_ || !playing_) return;
    // The amplification is in place on a free channel before the channel's first samples
    // are mixed; the mixer drops a channel's effects when it stops, so each start brings
    // its own.
    channel_ = freeChannel();
    if (channel_ < 0) return;
    Mix_UnregisterAllEffects(channel_);
    Mix_RegisterEffect(channel_, amplifyEffect, nullptr, &amplification_);
    applyGain();
    if (Mix_PlayChannel(channel_, chunk_, 0) < 0) channel_ = -1;
}

void AudioPlayer::stop() {
    if (channel_ >= 0 && AudioDevice::open() && Mix_GetChunk(channel_) == chunk_)
        Mix_HaltChannel(channel_);
    channel_ = -1;
    playing_ = false;
    position_ = 0;
}

void AudioPlayer::advance(double dt) {
    if (!playing_) return;
    position_ += dt;
    if (position_ < length_) return;
    playing_ = false;
    channel_ = -1;
    position_ = 0;
    finished.emit();
}

bool AudioPlayer::setProperty(std::string_view n, const Value& v) {
    if (n == "volume_db")
        setVolumeDb(asNumber(v));
    else if (n == "stream")
        stream = asString(v);
    else
        return Node::setProperty(n, v);
    return true;
}

bool AudioPlayer::getProperty(std::string_view n, Value& out) const {
    if (n == "volume_db")
        out = volumeDb;
    else
        return Node::getProperty(n, out);
    return true;
}

}  // namespace engine
