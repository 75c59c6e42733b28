/*
 * Exercises atomic file writing, the clearing of leftovers, the choice of data folder and the
 * folder lock on a real file system, each test in temporary folders of its own. Contents are
 * written with writeFileAtomic and checked through readText. Permission cases run in a forked
 * child through asAnotherUser, which brings one small integer back as the exit status.
 */
#include "engine/Storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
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
    // Neither name can be the one this process uses: as process 500 it would write through
    // save.dat.500.tmp, beside save.dat.tmp and save.dat.501.tmp.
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
    // The last two names are the edge: an ending with no file name before it does not count as a
    // temporary.
    const std::vector<std::string> kept = {"save.dat",  "config.ini", "save.dat.damaged",
                                           "zibs.lock", "tmp",        ".tmp"};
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
    // A plain file stands where a parent folder is needed, so the folder cannot be created even by
    // root, whom permissions would not stop.
    setenv("XDG_DATA_HOME", (dir.root() / "file" / "below").c_str(), 1);
    testing::internal::CaptureStdout();
    fs::path folder = userDataDir(AppInfo{"Zib's", "Tests", "storage", {}, {}, {}, {}, {}, {}, {}});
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
        DataFolderLock first(a.root() / "game.lock");
        // Refused although the same process holds the first: a POSIX fcntl record lock, owned by
        // the process, would let this one through.
        DataFolderLock second(a.root() / "game.lock");
        DataFolderLock elsewhere(b.root() / "game.lock");
        EXPECT_TRUE(first.held());
        EXPECT_EQ(second.state(), DataFolderLock::State::HeldElsewhere);
        EXPECT_TRUE(elsewhere.held());
    }
    // The first lock went with the block above; its destructor must have released the folder for
    // this one to get it.
    DataFolderLock again(a.root() / "game.lock");
    EXPECT_TRUE(again.held());
}

// Runs f in a process of its own, as a user who owns nothing here: the player whose lock
// file and data folder an earlier run under sudo left to root. Run by a plain user already,
// the modes the test sets (no write permission) stand for that.
int asAnotherUser(const std::function<int()>& f) {
    pid_t child = fork();
    if (child == 0) {
        // Group before user: once the user id is no longer root's, the process may not change its
        // group. Exit code 100 marks a failed switch.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        // _exit skips the exit handlers and buffered output copied from the parent. Only the low
        // eight bits of the result reach waitpid, so f must return 0 to 255.
        _exit(f());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int stateCode(const DataFolderLock& lock) {
    return static_cast<int>(lock.state());
}

// A lock file this copy may not write is still a lock; a folder in its place is none.
TEST(DataFolderLock, TheLockHoldsWhateverTheLockFileLetsThisCopyDo) {
    using State = DataFolderLock::State;
    struct Case {
        const char* what;
        bool otherHolds;  // another copy runs on the folder
        mode_t lockMode;  // the lock file's permissions; 0 for no file
        mode_t folderMode;
        State expected;
    };
    const std::vector<Case> cases = {
        {"another user's lock file, held", true, 0644, 0755, State::HeldElsewhere},
        {"a read-only lock file, held", true, 0444, 0755, State::HeldElsewhere},
        {"another user's lock file, free", false, 0644, 0755, State::Held},
        {"a read-only folder with its lock file", false, 0444, 0555, State::Held},
        {"a read-only folder without a lock file", false, 0, 0555, State::Unavailable},
    };
    for (const Case& c : cases) {
        TempDataDir dir;
        const fs::path folder = dir.root() / "data";
        const fs::path file = folder / "game.lock";
        fs::create_directories(folder);
        chmod(dir.root().c_str(), 0755);
        std::optional<DataFolderLock> other;
        // The lock file is made by really taking the lock, so even the free cases have a file such
        // as a past run leaves; mode 0 skips this.
        if (c.lockMode != 0) {
            other.emplace(file);
            ASSERT_TRUE(other->held()) << c.what;
            chmod(file.c_str(), c.lockMode);
            if (!c.otherHolds) other.reset();
        }
        // Set only now, since the lock file could not be created in a folder without write
        // permission.
        chmod(folder.c_str(), c.folderMode);
        int got = asAnotherUser([&] { return stateCode(DataFolderLock(file)); });
        EXPECT_EQ(got, static_cast<int>(c.expected)) << c.what;
        // A plain user cannot delete the entries of a read-only folder, so the temporary tree
        // could not be cleared.
        chmod(folder.c_str(), 0755);
    }
}

TEST(DataFolderLock, AFolderNamedLikeTheLockFileIsNoLock) {
    TempDataDir dir;
    fs::create_directories(dir.root() / "game.lock");
    DataFolderLock first(dir.root() / "game.lock");
    DataFolderLock second(dir.root() / "game.lock");
    // Unavailable, not HeldElsewhere: otherwise the folder would pass for another running copy.
    EXPECT_EQ(first.state(), DataFolderLock::State::Unavailable);
    EXPECT_EQ(second.state(), DataFolderLock::State::Unavailable);
    EXPECT_NE(first.reason().find("game.lock"), std::string::npos) << first.reason();
}

TEST(Storage, AFolderIsWritableOnlyWhereAFileCanBeMadeAndNothingIsLeft) {
    TempDataDir dir;
    chmod(dir.root().c_str(), 0755);
    const fs::path locked = dir.root() / "locked";
    fs::create_directories(locked);
    chmod(locked.c_str(), 0555);
    EXPECT_TRUE(folderWritable(dir.root()));
    EXPECT_TRUE(fs::is_empty(dir.root() / "locked"));
    // 1 stands for writable, so a failed switch of user (100) or a child ended by a signal (-1)
    // fails the check too.
    EXPECT_EQ(asAnotherUser([&] { return folderWritable(locked) ? 1 : 0; }), 0);
    EXPECT_EQ(asAnotherUser([&] { return folderWritable(dir.root() / "missing") ? 1 : 0; }), 0);
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(dir.root())) left.push_back(e.path());
    // After three probes the root holds only the folder made above: no probe file stayed and
    // "missing" was not created.
    EXPECT_EQ(left, std::vector<fs::path>{locked});
    chmod(locked.c_str(), 0755);
}

}  // namespace
}  // namespace engine
