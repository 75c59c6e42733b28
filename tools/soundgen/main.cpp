// Writes every sound of the game, synthesized from scratch, into the folder given as the
// only argument.
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "OnePole.h"
#include "Synths.h"
#include "Wav.h"
#include "assets/SoundNames.h"

namespace {

using soundgen::Buffer;
using soundgen::Synth;

// A cue loses any DC offset and gets fades so it neither starts nor stops with a click.
// A track's end already leads into its start; the short fades keep the player's first start
// and its restart after the end (which may leave a few milliseconds of silence) click-free.
Buffer finish(const Synth& synth, bool loop) {
    Buffer sound = synth.make();
    if (!loop) {
        soundgen::OnePole dc;
        for (float& x : sound) x = static_cast<float>(dc.highpass(x, 25.0));
        soundgen::fadeEdges(sound, 0.001, 0.03);
    } else {
        soundgen::fadeEdges(sound, 0.005, 0.005);
    }
    soundgen::normalizeTo(sound, synth.peakDb);
    return sound;
}

// Writes one listed sound (only the music tracks loop). The length in seconds of the written
// file, or a negative number when it failed.
double writeOne(const assets::Sound& listed, const std::filesystem::path& folder) {
    const bool loop = listed.kind == assets::SoundClass::Music;
    const Buffer sound = finish(*soundgen::synthOf(listed.name), loop);
    if (!soundgen::writeWav(folder / (std::string(listed.name) + ".wav"), sound)) return -1.0;
    return static_cast<double>(sound.size()) / soundgen::kSampleRate;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER\n");
        return 2;
    }
    if (!soundgen::synthsMatchList(stderr)) return 1;
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create %s\n", folder.c_str());
        return 1;
    }
    // The two tracks take most of the time; each sound is made on its own thread.
    std::vector<std::future<double>> jobs;
    for (const assets::Sound& s : assets::kSounds)
        jobs.push_back(
            std::async(std::launch::async, [&s, &folder] { return writeOne(s, folder); }));
    bool ok = true;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const double seconds = jobs[i].get();
        if (seconds < 0.0)
            std::fprintf(stderr, "soundgen: cannot write %s\n", assets::kSounds[i].name);
        else
            std::printf("%-12s %6.2f s\n", assets::kSounds[i].name, seconds);
        ok = ok && seconds >= 0.0;
    }
    return ok ? 0 : 1;
}
