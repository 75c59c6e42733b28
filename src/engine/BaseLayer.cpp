#include "engine/BaseLayer.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "engine/Renderer.h"

namespace engine {

namespace {

// Fewer still commands than this cost less to draw again than to keep.
constexpr std::size_t kLeastHeld = 3;
// Frames after a layer is made during which whatever changed below its top bounds the next.
constexpr long kWatchFrames = 120;

std::size_t sharedFromBottom(const DrawList& a, const DrawList& b) {
    std::size_t n = std::min(a.commands.size(), b.commands.size()), i = 0;
    while (i < n && a.commands[i].sameAs(b.commands[i])) ++i;
    return i;
}

// The pixel format drawing goes to: a texture's, the window's, or else a common one.
Uint32 targetFormat(SDL_Renderer* sdl) {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    if (SDL_Texture* t = SDL_GetRenderTarget(sdl)) {
        SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
    } else if (SDL_Window* w = SDL_RenderGetWindow(sdl)) {
        if (SDL_Surface* s = SDL_GetWindowSurface(w)) format = s->format->format;
    }
    return format == SDL_PIXELFORMAT_UNKNOWN ? Uint32{SDL_PIXELFORMAT_ARGB8888} : format;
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
    ++sinceMade_;
    lowSinceMade_ = std::min(lowSinceMade_, shared);
    if (!holds(next)) {
        held_.clear();
        // Only what stood still over the last three frames: a screen in change is not kept
        // until it settles.
        std::size_t still = std::min(shared, lastShared_);
        // A layer dropped soon after it was made had something moving inside it (a bob
        // that lands on other pixels every few frames): the next one stays below that
        // for a while, or it would be drawn anew every few frames.
        if (sinceMade_ < kWatchFrames) still = std::min(still, lowSinceMade_);
        if (still >= kLeastHeld) make(next, still, background);
    }
    lastShared_ = shared;
    return held_.size();
}

void BaseLayer::make(const DrawList& next, std::size_t count, Color background) {
    SDL_Renderer* sdl = r_.sdl();
    // Kept in the pixel format of what it mends, a restored area is a plain copy of
    // rows; in any other it would be converted pixel by pixel.
    const Uint32 format = targetFormat(sdl);
    if (texture_ && format != format_) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (!texture_) {
        texture_ =
            SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, kLogicalWidth, kLogicalHeight);
        if (!texture_) return;
        format_ = format;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, texture_);
    r_.clear(background);
    for (std::size_t i = 0; i < count; ++i) r_.execute(next.commands[i]);
    SDL_SetRenderTarget(sdl, target);
    held_.assign(next.commands.begin(), next.commands.begin() + static_cast<long>(count));
    ++made_;
    sinceMade_ = 0;
    lowSinceMade_ = std::numeric_limits<std::size_t>::max();
}

void BaseLayer::restore(const ScreenRect& area) {
    SDL_Rect r{area.x, area.y, area.w, area.h};
    SDL_RenderCopy(r_.sdl(), texture_, &r, &r);
}

}  // namespace engine
