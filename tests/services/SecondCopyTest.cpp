#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/DataFolderLock.h"
#include "engine/Storage.h"
#include "services/App.h"
#include "services/Text.h"
#include "support/FolderContents.h"
#include "support/TempDataDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, ASecondCopyOfTheGameSaysSoAndEndsWithoutWriting) {
    TempDataDir dir;
    const fs::path folder = userDataDir(zibs::appInfo());
    DataFolderLock running(folder / zibs::appInfo().lockFile);
    ASSERT_TRUE(running.held());
    std::FILE* game = popen(ZIBS_GAME_BINARY " 2>&1", "r");
    ASSERT_NE(game, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, game)) out += buffer;
    int status = pclose(game);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(out.find("Zib's is already running on " + folder.string()), std::string::npos) << out;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{zibs::appInfo().lockFile});
}

// Starts the game as a user who owns nothing here (when the tests run as root, where
// permissions would not hold), reads its console until `until` shows or it ends, then
// ends it. The console so far, and whether the game was still running.
struct GameRun {
    std::string out;
    bool stillRunning = false;
};

GameRun runGameUntil(const std::string& until) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        execl(ZIBS_GAME_BINARY, ZIBS_GAME_BINARY, static_cast<char*>(nullptr));
        _exit(101);
    }
    close(pipeFds[1]);
    GameRun run;
    pollfd in{pipeFds[0], POLLIN, 0};
    char buffer[512];
    // A guard against a game that says nothing, not a measure of its speed.
    while (run.out.find(until) == std::string::npos && poll(&in, 1, 30000) > 0) {
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.out.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    run.stillRunning = waitpid(child, &status, WNOHANG) == 0;
    if (run.stillRunning) {
        kill(child, SIGTERM);
        waitpid(child, &status, 0);
    }
    close(pipeFds[0]);
    return run;
}

// Progress that cannot be kept is said (in the player's language, French by default) and
// the game plays on, writing nothing: not a byte changes in the folder.
TEST(DataFolderLock, ACopyThatCannotKeepProgressSaysSoPlaysOnAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;
        const char* notice;
    };
    const std::vector<Case> cases = {
        {"a read-only data folder",
         [](const fs::path& folder) {
             ASSERT_TRUE(writeFileAtomic(folder / "save.dat", R"({"version": 2, "Monnaie": 7})"));
             chmod(folder.c_str(), 0555);
         },
         "StartupReadOnly"},
        {"a folder named like the lock file",
         [](const fs::path& folder) {
             fs::create_directories(folder / zibs::appInfo().lockFile);
             chmod(folder.c_str(), 0777);
         },
         "StartupNoLock"},
    };
    const zibs::Text texts;
    for (const Case& c : cases) {
        TempDataDir dir;
        const fs::path folder = userDataDir(zibs::appInfo());
        for (fs::path p = folder; p != dir.root().parent_path(); p = p.parent_path())
            chmod(p.c_str(), 0755);
        c.prepare(folder);
        const auto before = folderContents(folder);
        const std::string said =
            texts.text(c.notice, zibs::Language::French) + "\n\n" + folder.string();
        GameRun run = runGameUntil(said);
        chmod(folder.c_str(), 0755);
        EXPECT_NE(run.out.find(said), std::string::npos) << c.what << "\n" << run.out;
        EXPECT_TRUE(run.stillRunning) << c.what << "\n" << run.out;
        EXPECT_EQ(folderContents(folder), before) << c.what;
    }
}

}  // namespace
}  // namespace engine
