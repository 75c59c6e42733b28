#pragma once

// What this copy of the game may do with its data folder, decided once at start-up from the
// folder's lock and permissions. main() holds the answer for the run and tells the player.

#include <filesystem>

#include "engine/DataFolderLock.h"
#include "services/Saving.h"

namespace zibs {

enum class FolderAccess {
    Own,         // the lock is ours and the folder takes files: progress is kept
    SecondCopy,  // another copy runs on the folder: this one ends at once
    NoLock,      // no lock can be had, so no copy can be sure it writes alone: nothing is saved
    ReadOnly,    // nothing can be written in the folder: play goes on, nothing is saved
};

FolderAccess folderAccess(engine::DataFolderLock::State lock, bool writable);
// Looks at the folder itself (see engine::folderWritable).
FolderAccess folderAccess(const engine::DataFolderLock& lock, const std::filesystem::path& folder);

Saving savingFor(FolderAccess access);

// The text key of what the window tells the player at start-up; nullptr when there is
// nothing to tell (Own) or when the copy ends without reading anything (SecondCopy).
const char* noticeKey(FolderAccess access);

}  // namespace zibs
