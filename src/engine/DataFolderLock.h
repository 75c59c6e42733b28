#pragma once

// One copy of the game at a time per data folder: held by main() for the whole run, so
// that a second copy started on the same folder ends before it reads or writes anything.

#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    enum class State {
        Held,           // this copy owns the folder
        HeldElsewhere,  // another copy runs on the folder
        Unavailable,    // no lock can be had: no copy may count on writing safely
    };

    // Tries to take the folder's lock file (AppInfo::lockFile in it) without waiting. The lock goes
    // with the open file, so the system drops it when the process ends, however it ends. A lock
    // file this copy may not write (read-only, or another user's) is opened for reading only: such
    // a descriptor locks just as well.
    explicit DataFolderLock(const std::filesystem::path& file);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    // Why the lock is unavailable, for the console; empty otherwise.
    const std::string& reason() const { return reason_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string reason_;
};

}  // namespace engine
