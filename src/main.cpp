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
#include "services/FolderAccess.h"
#include "services/Services.h"

namespace {

// A message box needs a display; without one (CI, a headless test) the console line is all.
bool displayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr &&
        (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return false;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Says it on the console and, where there is a display, in a box the player closes.
void tell(const engine::AppInfo& app, Uint32 kind, const std::string& text) {
    engine::console(text);
    if (displayAvailable())
        SDL_ShowSimpleMessageBox(kind, app.title.c_str(), text.c_str(), nullptr);
}

void tellAlreadyRunning(const engine::AppInfo& app, const std::filesystem::path& folder) {
    tell(app, SDL_MESSAGEBOX_INFORMATION,
         app.title + " is already running on " + folder.string() +
             ": this copy ends without saving, so that no progress is lost.");
}

// In the player's language, which needs the settings: the game is built by then.
void tellNotSaving(const engine::AppInfo& app, zibs::Game& game, const char* key,
                   const std::filesystem::path& folder) {
    tell(app, SDL_MESSAGEBOX_WARNING,
         zibs::localText(game.tree().root(), key) + "\n\n" + folder.string());
}

}  // namespace

int main(int, char**) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const engine::AppInfo app = zibs::appInfo();
    const std::filesystem::path folder = engine::userDataDir(app);
    // Two copies on one folder would each overwrite the other's progress.
    engine::DataFolderLock lock(folder / app.lockFile);
    if (!lock.reason().empty()) engine::console(lock.reason());
    const zibs::FolderAccess access = zibs::folderAccess(lock, folder);
    if (access == zibs::FolderAccess::SecondCopy) {
        tellAlreadyRunning(app, folder);
        return 1;
    }
    const zibs::Saving saving = zibs::savingFor(access);
    if (saving == zibs::Saving::On) engine::removeStaleTemporaries(folder);
    engine::AudioDevice sound;
    engine::GameWindow window(app);
    if (!window.ok()) return 1;
    zibs::Game game(saving);
    if (const char* key = zibs::noticeKey(access)) tellNotSaving(app, game, key, folder);
    if (!game.start()) {
        tell(app, SDL_MESSAGEBOX_ERROR,
             zibs::localText(game.tree().root(), "StartupNoScreen") + "\n\n" +
                 zibs::Game::firstScreen());
        return 2;
    }
    window.run(game.tree());
    return 0;
}
