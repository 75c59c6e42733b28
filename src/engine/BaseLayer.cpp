#include "engine/BaseLayer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Renderer.h"

namespace engine {

namespace {

// Fewer still commands than this cost less to draw again than to keep.
constexpr std::size_t kLeastHeld = 3;

std::size_t sharedFromBottom(const DrawList& a, const DrawList& b) {
    std::size_t n = std::min(a.commands.size(), b.commands.size()), i = 0;
    while (i < n && a.commands[i].sameAs(b.commands[i])) ++i;
    return i;
}

}  // namespace

BaseLayer::~BaseLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool BaseLayer::holds(const DrawList& next) const {
    if (held_.empty() || held_.size() > next.commands.size()) return false;
    return std::equal(held_.begin(), held_.end(), next.commands.begin(),
                      [](const DrawCommand& a, const DrawCommand& b) { return a.sameAs(b); });
}

std::size_t BaseLayer::update(const DrawList& last, const DrawList& next, Color background) {
    std::size_t shared = sharedFromBottom(last, next);
    if (!holds(next)) {
        held_.clear();
        // A screen in change is not kept until it settles.
        if (shared >= kLeastHeld && shared == lastShared_) make(next, shared, background);
    }
    lastShared_ = shared;
    return held_.size();
}

void BaseLayer::make(const DrawList& next, std::size_t count, Color background) {
    SDL_Renderer* sdl = r_.sdl();
    if (!texture_) {
        texture_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     kLogicalWidth, kLogicalHeight);
        if (!texture_) return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, texture_);
    r_.clear(background);
    for (std::size_t i = 0; i < count; ++i) r_.execute(next.commands[i]);
    SDL_SetRenderTarget(sdl, target);
    held_.assign(next.commands.begin(), next.commands.begin() + static_cast<long>(count));
}

void BaseLayer::restore(const ScreenRect& area) {
    SDL_Rect r{area.x, area.y, area.w, area.h};
    SDL_RenderCopy(r_.sdl(), texture_, &r, &r);
}

}  // namespace engine
