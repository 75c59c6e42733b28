/*
 * Reduces the lock state and a write test of the folder to one verdict, from which the save mode
 * and the start-up notice are both derived.
 */
#include "services/FolderAccess.h"

#include "engine/Storage.h"

namespace zibs {

FolderAccess folderAccess(engine::DataFolderLock::State lock, bool writable) {
    using State = engine::DataFolderLock::State;
    if (lock == State::HeldElsewhere) return FolderAccess::SecondCopy;
    // A folder that takes no file explains a missing lock too; the player hears of it once.
    if (!writable) return FolderAccess::ReadOnly;
    // Only a writable folder gets here, so NoLock means the lock alone is the obstacle.
    return lock == State::Held ? FolderAccess::Own : FolderAccess::NoLock;
}

FolderAccess folderAccess(const engine::DataFolderLock& lock, const std::filesystem::path& folder) {
    // Answered before the folder is tested, so that folderWritable is not run on a folder another
    // copy is using.
    if (lock.state() == engine::DataFolderLock::State::HeldElsewhere)
        return FolderAccess::SecondCopy;
    return folderAccess(lock.state(), engine::folderWritable(folder));
}

Saving savingFor(FolderAccess access) {
    return access == FolderAccess::Own ? Saving::On : Saving::Off;
}

const char* noticeKey(FolderAccess access) {
    switch (access) {
        case FolderAccess::NoLock:
            return "StartupNoLock";
        case FolderAccess::ReadOnly:
            return "StartupReadOnly";
        case FolderAccess::Own:
        case FolderAccess::SecondCopy:
            break;
    }
    return nullptr;
}

}  // namespace zibs
