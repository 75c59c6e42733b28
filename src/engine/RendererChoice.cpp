/*
 * Judges in two stages whether the CPU would do the drawing. softwareIsCheaper() needs no
 * renderer: it reads the environment, then looks for a device. acceleratedDevice() asks an
 * existing renderer for a name, which isSoftwareRasteriser() can then classify. No state is kept
 * between calls.
 */
#include "engine/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

bool hasGraphicsDevice() {
    std::error_code ec;
    // With ec, a /dev/dri that cannot be opened gives an empty loop instead of an exception, so it
    // counts as no device.
    for (auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string name = e.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

bool softwareIsCheaper(const std::string& variable) {
    const char* choice = variable.empty() ? nullptr : std::getenv(variable.c_str());
    // Any other value, such as "auto", falls through to the checks below.
    if (choice) {
        std::string c = lower(choice);
        if (c == "software") return true;
        if (c == "accelerated") return false;
    }
    if (const char* sw = std::getenv("LIBGL_ALWAYS_SOFTWARE"); sw && *sw && *sw != '0') return true;
#ifdef __linux__
    return !hasGraphicsDevice();
#else
    return false;
#endif
}

std::string acceleratedDevice(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || !info.name) return {};
    std::string name = info.name;
    if (!name.starts_with("opengl")) return name;
    using GetString = const unsigned char* (*)(unsigned);
    // glGetString answers for the context current on this thread; without an answer the SDL driver
    // name is returned.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* device = get ? get(kGlRenderer) : nullptr;
    return device ? reinterpret_cast<const char*>(device) : name;
}

bool isSoftwareRasteriser(const std::string& device) {
    std::string d = lower(device);
    // Substrings suffice: "llvmpipe (LLVM)" matches "llvmpipe".
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software"})
        if (d.find(cpu) != std::string::npos) return true;
    return false;
}

}  // namespace engine
