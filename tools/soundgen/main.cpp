// Writes every sound of the game, synthesized from scratch, into the folder given as the
// only argument.
#include <array>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "Cues.h"
#include "Music.h"
#include "OnePole.h"
#include "Wav.h"

namespace {

using soundgen::Buffer;

struct Entry {
    const char* name;
    Buffer (*make)();
    double peakDb;  // soft cues below loud ones; the music level itself comes from the player
    bool loop;
};

constexpr std::array kSounds{
    Entry{"Musique", soundgen::tableMusic, -1.0, true},
    Entry{"MusiqueMenu", soundgen::menuMusic, -1.0, true},
    Entry{"Annonces", soundgen::annonces, -1.0, false},
    Entry{"Win", soundgen::win, -1.0, false},
    Entry{"Stars", soundgen::stars, -2.0, false},
    Entry{"Dring", soundgen::dring, -2.0, false},
    Entry{"Cartes", soundgen::cartes, -3.0, false},
    Entry{"Vent", soundgen::vent, -2.0, false},
    Entry{"Clic", soundgen::clic, -8.0, false},
    Entry{"Loose", soundgen::loose, -1.5, false},
    Entry{"Booster", soundgen::booster, -1.5, false},
    Entry{"TicTac", soundgen::ticTac, -4.0, false},
    Entry{"Sonnerie", soundgen::sonnerie, -3.0, false},
    Entry{"Mmmhhh", soundgen::mmmhhh, -1.5, false},
    Entry{"Explosion", soundgen::explosion, -1.0, false},
    Entry{"FinIA", soundgen::finIa, -3.0, false},
    Entry{"Succes", soundgen::succes, -1.5, false},
    Entry{"Wouhou", soundgen::wouhou, -1.5, false},
};

// A cue loses any DC offset and gets fades so it neither starts nor stops with a click.
// A track's end already leads into its start; the short fades keep the player's first start
// and its restart after the end (which may leave a few milliseconds of silence) click-free.
Buffer finish(const Entry& e) {
    Buffer sound = e.make();
    if (!e.loop) {
        soundgen::OnePole dc;
        for (float& x : sound) x = static_cast<float>(dc.highpass(x, 25.0));
        soundgen::fadeEdges(sound, 0.001, 0.03);
    } else {
        soundgen::fadeEdges(sound, 0.005, 0.005);
    }
    soundgen::normalizeTo(sound, e.peakDb);
    return sound;
}

// The length in seconds of the written file, or a negative number when it failed.
double writeOne(const Entry& e, const std::filesystem::path& folder) {
    const Buffer sound = finish(e);
    if (!soundgen::writeWav(folder / (std::string(e.name) + ".wav"), sound)) return -1.0;
    return static_cast<double>(sound.size()) / soundgen::kSampleRate;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create %s\n", folder.c_str());
        return 1;
    }
    // The two tracks take most of the time; each sound is made on its own thread.
    std::vector<std::future<double>> jobs;
    for (const Entry& e : kSounds)
        jobs.push_back(
            std::async(std::launch::async, [&e, &folder] { return writeOne(e, folder); }));
    bool ok = true;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const double seconds = jobs[i].get();
        if (seconds < 0.0)
            std::fprintf(stderr, "soundgen: cannot write %s\n", kSounds[i].name);
        else
            std::printf("%-12s %6.2f s\n", kSounds[i].name, seconds);
        ok = ok && seconds >= 0.0;
    }
    return ok ? 0 : 1;
}
