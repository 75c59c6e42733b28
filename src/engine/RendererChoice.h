#pragma once

// Picks SDL's renderer for the window: the accelerated one where a real graphics device
// draws, SDL's software renderer where "acceleration" would be a CPU rasteriser.
// Used once by the game window, which owns the renderer it returns.

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// True when drawing on the CPU ourselves is the cheaper way: no graphics device, software
// OpenGL asked for, or the player chose it through the application's variable (set to
// software or accelerated; none when the name is empty).
bool softwareIsCheaper(const std::string& variable);
// The accelerated renderer's own name for what draws, e.g. its GL_RENDERER string; empty
// when it cannot tell.
std::string acceleratedDevice(SDL_Renderer* r);
// Whether that name is a CPU rasteriser (llvmpipe, softpipe, swrast...).
bool isSoftwareRasteriser(const std::string& device);

}  // namespace engine
