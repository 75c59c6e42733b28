#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

// Points the user's data folder (XDG_DATA_HOME) at a fresh empty folder for one test.
class TempDataDir {
  public:
    TempDataDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zibs-test-XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        setenv("XDG_DATA_HOME", root_.c_str(), 1);
    }
    ~TempDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};
