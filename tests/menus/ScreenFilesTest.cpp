#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "services/App.h"
#include "support/MenuFixture.h"

namespace {

// Every screen of the game, by the name the game asks for it.
std::vector<std::string> everyScreen() {
    const auto root = zibs::appInfo().scenes;
    std::vector<std::string> screens;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / "Scenes"))
        if (e.path().extension() == ".json")
            screens.push_back(e.path().lexically_relative(root).replace_extension().string());
    return screens;
}

}  // namespace

// A property the node has no use for, a missing include or an unknown behaviour is a
// mistake in the screen's data that would otherwise pass with one line on the console.
TEST(ScreenFiles, EveryScreenOpensWithoutAWordFromTheLoader) {
    const std::vector<std::string> screens = everyScreen();
    ASSERT_GE(screens.size(), 9u);
    const char* faults[] = {"has no property", "cannot include", "no behaviour named",
                            "no node type named", "damaged screen file"};
    for (const std::string& screen : screens) {
        MenuFixture f;
        testing::internal::CaptureStdout();
        f.tree.setScene(screen);
        const std::string said = testing::internal::GetCapturedStdout();
        EXPECT_EQ(f.tree.currentScenePath(), screen);
        for (const char* fault : faults)
            EXPECT_EQ(said.find(fault), std::string::npos) << screen << ":\n" << said;
    }
}
