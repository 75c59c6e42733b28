#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What the engine must know of the application it runs: the window's title, the names
// that place the user's data folder, and where its pictures, sounds, screens and fonts are.
// The application fills it once at start-up; the tree and the renderers keep a copy.
struct AppInfo {
    std::string title;
    std::string organisation;
    std::string application;
    std::filesystem::path assets;
    std::filesystem::path scenes;
    std::filesystem::path font;
    std::filesystem::path fallbackFont;
    std::filesystem::path icon;  // the window's icon; none when empty
};

}  // namespace engine
