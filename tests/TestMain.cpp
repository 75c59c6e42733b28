#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// Every test runs headless: no display, no sound card, and a private data folder.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::filesystem::create_directories(ZIBS_TEST_OUTPUT);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
