/*
 * Draws the tree in memory with SDL's software renderer, so the pixels can be read or saved
 * without a window. The painter uses the renderer, which uses the SDL renderer on the surface,
 * hence the teardown in reverse order.
 */
#include "engine/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine {

Canvas::Canvas(const AppInfo& app) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) console(std::string("no software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(sdl_, app);
    painter_ = std::make_unique<FramePainter>(*renderer_, Color{20, 20, 20, 255});
}

Canvas::~Canvas() {
    painter_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Canvas::render(Node& root) {
    bool drawn = painter_->paint(root);
    // SDL may queue draw calls; pixel and savePng read the surface directly and need them carried
    // out.
    SDL_RenderFlush(sdl_);
    return drawn;
}

bool Canvas::savePng(const std::string& file) const {
    return IMG_SavePNG(surface_, file.c_str()) == 0;
}

Color Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // Rows are stepped by pitch, in bytes, since a row may be padded.
    auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 px = reinterpret_cast<Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

}  // namespace engine
