/*
 * Makes at most two attempts to open a font through SDL_ttf and reports failures on the console.
 */
#include "engine/FontFile.h"

#include "engine/Log.h"

namespace engine {

TTF_Font* openFontOrFallback(const std::string& path, const std::string& fallback, int size,
                             bool announce) {
    if (TTF_Font* f = TTF_OpenFont(path.c_str(), size)) return f;
    // A second attempt at the same path would be pointless, so this failure is reported even with
    // announce off.
    if (path == fallback) {
        console("cannot open the font " + path + ": " + TTF_GetError());
        return nullptr;
    }
    if (announce)
        console("cannot open the font " + path + " (" + TTF_GetError() + "): drawing text with " +
                fallback);
    TTF_Font* f = TTF_OpenFont(fallback.c_str(), size);
    if (!f) console("cannot open the font " + fallback + ": " + TTF_GetError());
    return f;
}

}  // namespace engine
