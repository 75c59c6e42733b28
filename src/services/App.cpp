/*
 * Gathers the names, folders and fonts the engine starts with; no path is checked here.
 */
#include "services/App.h"

namespace zibs {

engine::AppInfo appInfo() {
    engine::AppInfo app;
    app.title = "Zib's";
    app.organisation = "Plimo";
    app.application = "Zibs";
    app.assets = ZIBS_ASSET_DIR;
    // Scenes, like the data folder, are found from the source directory, while images come from
    // the asset directory.
    app.scenes = std::filesystem::path(ZIBS_SOURCE_DIR) / "scenes";
    app.font = ZIBS_FONT;
    app.fallbackFont = ZIBS_FONT_FALLBACK;
    app.icon = std::filesystem::path(ZIBS_ASSET_DIR) / "image" / "Icone.png";
    app.lockFile = "zibs.lock";
    app.rendererVariable = "ZIBS_RENDERER";
    return app;
}

std::filesystem::path dataFolder() {
    return std::filesystem::path(ZIBS_SOURCE_DIR) / "data";
}

}  // namespace zibs
