#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// Keeps the benchmarks' save files out of the player's data folder.
inline void privateDataFolder() {
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / "zibs-bench";
        std::filesystem::create_directories(d);
        return d.string();
    }();
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
}
