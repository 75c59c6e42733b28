#pragma once

// The engine's own tests know only the fonts the build found, no game: an app that draws
// text with them. Each test makes its own by value.
#include "engine/AppInfo.h"

inline engine::AppInfo appWithTestFonts() {
    engine::AppInfo app;
    app.font = ZIBS_FONT;
    app.fallbackFont = ZIBS_FONT_FALLBACK;
    return app;
}
