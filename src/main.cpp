#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "Game.h"
#include "engine/AudioPlayer.h"
#include "engine/DataFolderLock.h"
#include "engine/GameWindow.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "services/App.h"

namespace {

// A message box needs a display; without one (CI, a headless test) the console line is all.
bool displayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr &&
        (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return false;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

void tellAlreadyRunning(const engine::AppInfo& app, const std::filesystem::path& folder) {
    std::string text = app.title + " is already running on " + folder.string() +
                       ": this copy ends without saving, so that no progress is lost.";
    engine::console(text);
    if (displayAvailable())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, app.title.c_str(), text.c_str(),
                                 nullptr);
}

}  // namespace

int main(int, char**) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Two copies on one folder would each overwrite the other's progress.
    const engine::AppInfo app = zibs::appInfo();
    const std::filesystem::path folder = engine::userDataDir(app);
    engine::DataFolderLock lock(folder);
    if (!lock.held()) {
        tellAlreadyRunning(app, folder);
        return 1;
    }
    engine::removeStaleTemporaries(folder);
    engine::AudioDevice sound;
    engine::GameWindow window(app);
    if (!window.ok()) return 1;
    zibs::Game game;
    game.start();
    window.run(game.tree());
    return 0;
}
