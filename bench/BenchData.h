#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// Keeps the benchmarks' save files out of the player's data folder, and starts every run
// from a fresh record, so that no run depends on what an earlier one saved.
inline void privateDataFolder() {
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / "zibs-bench";
        std::error_code ec;
        std::filesystem::remove_all(d, ec);
        std::filesystem::create_directories(d);
        return d.string();
    }();
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
}
