#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What the engine must know of the application it runs: the window's title, the names
// that place the user's data folder and its lock, where its pictures, sounds, screens and
// fonts are, and the environment variable through which a player picks the renderer.
// The application fills it once at start-up; the tree and the renderers keep a copy.
struct AppInfo {
    std::string title;
    std::string organisation;
    std::string application;
    std::filesystem::path assets;
    std::filesystem::path scenes;
    std::filesystem::path font;
    std::filesystem::path fallbackFont;
    std::filesystem::path icon;    // the window's icon; none when empty
    std::string lockFile;          // in the data folder; held by the copy that runs on it
    std::string rendererVariable;  // "software" or "accelerated" in it overrides the choice
};

}  // namespace engine
