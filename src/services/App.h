#pragma once

#include <filesystem>

#include "engine/AppInfo.h"

namespace zibs {

// The game's own names and folders, handed to the engine at start-up.
engine::AppInfo appInfo();

// Where the rules texts and other shipped data files are.
std::filesystem::path dataFolder();

}  // namespace zibs
