// Any screen file is refused with a console line, or opens as the game opens a screen (its
// services there, its components started, the game's other screens beside it) and runs a
// few seconds of virtual time and a drawn frame: no abort, no hang.

#include <SDL.h>

#include "FuzzSupport.h"
#include "Game.h"
#include "engine/Canvas.h"
#include "engine/SceneLoader.h"
#include "services/App.h"

namespace fs = std::filesystem;

namespace {

// A screens folder of its own: the fuzzed file as "Fuzz" beside the game's own folders, so
// that it may include them, or itself, and its buttons may lead to them.
fs::path screensFolder() {
    fuzz::headless();
    const fs::path folder = fuzz::scratchFolder("screen");
    for (const auto& entry : fs::directory_iterator(zibs::appInfo().scenes))
        if (entry.is_directory())
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    fs::create_directory(folder / "data");
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    SDL_Init(SDL_INIT_VIDEO);
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const fs::path folder = screensFolder();
    // Every input starts from a first run.
    fs::remove_all(folder / "data");
    fs::create_directory(folder / "data");
    fuzz::writeBytes(folder / "Fuzz.json", fuzz::asText(data, size));
    zibs::Game game;
    engine::SceneLoader loader(folder.string());
    zibs::Game::registerScripts(loader);
    engine::SceneTree& tree = game.tree();
    tree.setSceneCheck([&loader](const std::string& path) { return loader.hasScene(path); });
    tree.setSceneFactory([&loader](const std::string& path) { return loader.load(path); });
    if (!tree.setScene("Fuzz")) return 0;
    fuzz::runFor(tree, 2);
    engine::Canvas canvas(zibs::appInfo());
    canvas.render(tree.root());
    return 0;
}
