/*
 * Checks that a save interrupted by a sudden kill leaves a usable record. A child process saves in
 * a loop on the temporary data folder and prints the coins of each finished save to a pipe. The
 * test reads some of those reports, kills the child, cleans up and compares the file with the last
 * report, and the next child starts from what was left.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "engine/Storage.h"
#include "services/App.h"
#include "services/RecordReader.h"
#include "support/TempDataDir.h"

// Handed to posix_spawn so that the child gets this process's environment.
extern char** environ;

namespace zibs {
namespace {

namespace fs = std::filesystem;

// A saving process on the data folder, reporting each save that reached the disk.
class SavingProcess {
  public:
    SavingProcess() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        char* argv[] = {const_cast<char*>(ZIBS_SAVE_LOOP), nullptr};
        if (posix_spawn(&pid_, ZIBS_SAVE_LOOP, &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent's copy of the write end must go: while it is open, the pipe never reports its
        // end and nextSave() would block on a dead child.
        close(fds[1]);
        progress_ = fdopen(fds[0], "r");
    }
    ~SavingProcess() {
        kill();
        if (progress_) std::fclose(progress_);
    }
    bool started() const { return pid_ > 0 && progress_ != nullptr; }

    // The coins of the next save on the disk; -1 when the process ended.
    int nextSave() {
        int coins = -1;
        return std::fscanf(progress_, "%d", &coins) == 1 ? coins : -1;
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        // Waits until the child is really gone, so that nothing writes to the folder while it is
        // examined. Clearing pid_ makes a second call, from the destructor, do nothing.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    std::FILE* progress_ = nullptr;
};

int temporaries(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".tmp") ++n;
    return n;
}

// Kills a process in the middle of saving, many times over: every next start finds a
// record that loads and holds every save that had reached the disk, and no temporary.
TEST(SaveCrash, KillingASavingGameAtRandomMomentsNeverLosesTheRecord) {
    TempDataDir dir;
    const fs::path folder = engine::userDataDir(zibs::appInfo());
    const fs::path save = folder / "save.dat";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> savesBeforeKill(0, 3);
    int onDisk = 0;
    int leftTemporaries = 0;
    constexpr int kKills = 150;
    for (int kill = 0; kill < kKills; ++kill) {
        SavingProcess p;
        ASSERT_TRUE(p.started());
        // The first round waits for one save, so that a file exists afterwards. Later rounds may
        // kill before any report.
        for (int n = kill == 0 ? 1 : savesBeforeKill(random); n > 0; --n) {
            int coins = p.nextSave();
            // Also fails on the -1 of a child that ended by itself.
            ASSERT_GT(coins, onDisk);
            onDisk = coins;
        }
        p.kill();

        leftTemporaries += temporaries(folder) > 0 ? 1 : 0;
        testing::internal::CaptureStdout();
        engine::removeStaleTemporaries(folder);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(temporaries(folder), 0);
        std::string text;
        ASSERT_TRUE(engine::readFile(save, text));
        std::optional<Record> r = readRecordText(text);
        ASSERT_TRUE(r && r->is_object()) << "after kill " << kill << ": " << text.substr(0, 200);
        // More than the last report is fine: a save can finish before its report is read.
        ASSERT_GE(r->value("Monnaie", -1), onDisk) << "after kill " << kill;
        onDisk = r->value("Monnaie", -1);
    }
    RecordProperty("kills_leaving_a_temporary", leftTemporaries);
    EXPECT_FALSE(fs::exists(folder / "save.dat.damaged"));
}

}  // namespace
}  // namespace zibs
