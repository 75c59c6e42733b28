#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/Storage.h"

// Every file of a folder by name, with its bytes: two snapshots compare equal only when
// nothing in the folder was written, made or moved.
inline std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::string text;
        engine::readFile(e.path(), text);
        files[e.path().filename().string()] = text;
    }
    return files;
}
