#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/AppInfo.h"

namespace engine {

// The user's data folder, where the settings and the save live. Follows XDG_DATA_HOME on
// Linux; looked up on every call so that a changed environment is honoured. Falls back to
// the current folder when the platform cannot give one, and says on the console where the
// player's progress is kept then.
std::filesystem::path userDataDir(const AppInfo& app);

// Whether a file can be made in the folder: tries one of its own and removes it again.
bool folderWritable(const std::filesystem::path& folder);

// Reads the whole file into out. False when it cannot be opened or read to the end.
bool readFile(const std::filesystem::path& file, std::string& out);

// Writes content to a temporary file beside the target, flushes it to the disk and renames
// it over the target, so that a crash leaves either the old file or the new one, never half
// of one. The temporary name carries the process id, so two processes writing the same
// file never write through the same temporary. False on any failure; the target then keeps
// its old content.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view content);

// The temporary file writeFileAtomic uses for a target in this process.
std::filesystem::path temporaryFor(const std::filesystem::path& file);

// Removes the temporary files that writes killed part-way left in a folder, saying so on
// the console. Only safe while no other process writes there (see DataFolderLock).
void removeStaleTemporaries(const std::filesystem::path& folder);

// Moves a file that cannot be read aside to "<name>.damaged" (replacing an older one), so
// that the next write does not destroy what may still be rescued from it. Says so on the
// console. False when it could not be moved.
bool setAside(const std::filesystem::path& file);

}  // namespace engine
