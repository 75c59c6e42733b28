#pragma once

// Opens a font file for the renderer, which owns and closes what it returns; falls back to
// a second font when the first cannot be opened, so that text is still drawn.

#include <SDL_ttf.h>

#include <string>

namespace engine {

// The font at path in the given size; when it cannot be opened, the fallback font, with a
// console line if announce is set (the renderer sets it the first time only). nullptr,
// reported, when neither opens.
TTF_Font* openFontOrFallback(const std::string& path, const std::string& fallback, int size,
                             bool announce);

}  // namespace engine
