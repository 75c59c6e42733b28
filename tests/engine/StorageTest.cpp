#include "engine/Storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/DataFolderLock.h"
#include "support/TempDataDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::string text;
    EXPECT_TRUE(readFile(p, text)) << p;
    return text;
}

TEST(Storage, TwoProcessesNeverWriteThroughTheSameTemporary) {
    TempDataDir dir;
    const fs::path file = dir.root() / "save.dat";
    // What another copy of the game, or an older build, is writing at that moment.
    const std::vector<fs::path> others = {
        dir.root() / "save.dat.tmp",
        dir.root() / ("save.dat." + std::to_string(getpid() + 1) + ".tmp")};
    for (const fs::path& other : others) ASSERT_TRUE(writeFileAtomic(other, "the other copy"));
    ASSERT_TRUE(writeFileAtomic(file, "mine"));
    EXPECT_EQ(readText(file), "mine");
    for (const fs::path& other : others) EXPECT_EQ(readText(other), "the other copy") << other;
    EXPECT_FALSE(fs::exists(temporaryFor(file)));
    EXPECT_EQ(temporaryFor(file).filename().string(),
              "save.dat." + std::to_string(getpid()) + ".tmp");
}

TEST(Storage, TemporariesLeftByKilledWritesAreRemovedAndNothingElse) {
    TempDataDir dir;
    const std::vector<std::string> stale = {"save.dat.4242.tmp", "config.ini.17.tmp",
                                            "save.dat.tmp"};
    const std::vector<std::string> kept = {
        "save.dat", "config.ini", "save.dat.damaged", DataFolderLock::kFileName, "tmp", ".tmp"};
    for (const auto& name : stale) ASSERT_TRUE(writeFileAtomic(dir.root() / name, "half"));
    for (const auto& name : kept) ASSERT_TRUE(writeFileAtomic(dir.root() / name, "kept"));
    fs::create_directories(dir.root() / "folder.tmp");
    testing::internal::CaptureStdout();
    removeStaleTemporaries(dir.root());
    std::string out = testing::internal::GetCapturedStdout();
    for (const auto& name : stale) {
        EXPECT_FALSE(fs::exists(dir.root() / name)) << name;
        EXPECT_NE(out.find((dir.root() / name).string() + ", left by an interrupted save"),
                  std::string::npos)
            << out;
    }
    for (const auto& name : kept) EXPECT_EQ(readText(dir.root() / name), "kept") << name;
    EXPECT_TRUE(fs::is_directory(dir.root() / "folder.tmp"));
}

TEST(Storage, WithoutAUsableDataFolderTheConsoleSaysWhereProgressIsKept) {
    TempDataDir dir;
    ASSERT_TRUE(writeFileAtomic(dir.root() / "file", "x"));
    setenv("XDG_DATA_HOME", (dir.root() / "file" / "below").c_str(), 1);
    testing::internal::CaptureStdout();
    fs::path folder = userDataDir(AppInfo{"Zib's", "Tests", "storage", {}, {}, {}, {}, {}});
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(folder, fs::path("."));
    EXPECT_NE(out.find("settings and progress are kept in " + fs::current_path().string() + "\n"),
              std::string::npos)
        << out;
}

TEST(DataFolderLock, OneHolderPerFolderUntilItLetsGo) {
    TempDataDir a;
    TempDataDir b;
    {
        DataFolderLock first(a.root());
        DataFolderLock second(a.root());
        DataFolderLock elsewhere(b.root());
        EXPECT_TRUE(first.held());
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(elsewhere.held());
    }
    DataFolderLock again(a.root());
    EXPECT_TRUE(again.held());
}

}  // namespace
}  // namespace engine
