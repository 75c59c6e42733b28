#pragma once

// One copy of the game at a time per data folder: held by main() for the whole run, so
// that a second copy started on the same folder ends before it reads or writes anything.

#include <filesystem>

namespace engine {

class DataFolderLock {
  public:
    // Tries to take the folder's lock file without waiting. The lock goes with the open
    // file, so the system drops it when the process ends, however it ends.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another process holds the folder. A folder where no lock can be made
    // (unwritable, or a file system without locks) counts as held, with a console line:
    // the game still runs, as it did before there was a lock.
    bool held() const { return held_; }

    static constexpr const char* kFileName = "zibs.lock";

  private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace engine
