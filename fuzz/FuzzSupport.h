#pragma once

// Shared by the fuzz targets: a private scratch folder per process, a quiet console, since
// the loaders report every damaged input there, and the parts a fuzzed input splits into.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/SceneTree.h"

namespace fuzz {

inline std::filesystem::path scratchFolder(const char* name) {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / (std::string("zibs-fuzz-") + name + "-XXXXXX"))
            .string();
    const char* made = mkdtemp(tmpl.data());
    if (made == nullptr) std::abort();
    std::freopen("/dev/null", "w", stdout);
    // Gone when the run ends well; a crash leaves it to look at.
    static std::filesystem::path folder;
    folder = made;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
    return folder;
}

// Headless, as the tests run: no window, no sound card, nothing written by a sound driver.
inline void headless() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view asText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The line that separates the parts of an input made of several files.
inline constexpr std::string_view kPartBreak = "\n====\n";

// Cuts `text` at each part break into exactly `count` parts; missing ones are empty and
// the last one keeps any further breaks.
inline std::vector<std::string_view> splitParts(std::string_view text, std::size_t count) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        std::size_t cut = text.find(kPartBreak);
        if (cut == std::string_view::npos) break;
        parts.push_back(text.substr(0, cut));
        text.remove_prefix(cut + kPartBreak.size());
    }
    parts.push_back(text);
    parts.resize(count);
    return parts;
}

// Runs the tree for `seconds` of virtual time in steps of `step`.
inline void runFor(engine::SceneTree& tree, double seconds, double step = 0.1) {
    for (double t = 0; t < seconds; t += step) tree.advance(step);
}

}  // namespace fuzz
