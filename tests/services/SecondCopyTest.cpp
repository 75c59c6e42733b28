#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/DataFolderLock.h"
#include "engine/Storage.h"
#include "services/App.h"
#include "support/TempDataDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, ASecondCopyOfTheGameSaysSoAndEndsWithoutWriting) {
    TempDataDir dir;
    const fs::path folder = userDataDir(zibs::appInfo());
    DataFolderLock running(folder);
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
    EXPECT_EQ(names, std::vector<std::string>{DataFolderLock::kFileName});
}

}  // namespace
}  // namespace engine
