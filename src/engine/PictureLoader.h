#pragma once

// Decodes picture files side by side on a few threads; the caller owns the surfaces and
// turns them into textures on its own thread.

#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// One surface per file, in order; null for a file that cannot be read.
std::vector<SDL_Surface*> decodePictures(const std::vector<std::string>& files);

}  // namespace engine
