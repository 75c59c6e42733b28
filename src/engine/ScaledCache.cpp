#include "engine/ScaledCache.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// About 16 MiB of scaled pictures: the table's backgrounds and cards at rest.
constexpr long kMaxPixels = 4 * 1024 * 1024;
// Frames a copy may go unused before it is dropped.
constexpr long kKeepFrames = 600;
// Frames a size seen once is remembered: a looping pulse comes back to it within this.
constexpr long kRecurFrames = 180;
// Frames between two looks for what has gone unused.
constexpr long kEvictEvery = 30;

}  // namespace

bool ScaledCache::Key::operator==(const Key& o) const {
    return texture == o.texture && std::equal(src, src + 4, o.src) && w == o.w && h == o.h;
}

std::size_t ScaledCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>{}(k.texture);
    for (int v : {k.src[0], k.src[1], k.src[2], k.src[3], k.w, k.h})
        h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
}

ScaledCache::~ScaledCache() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

bool ScaledCache::scaled(const DrawCommand& c) {
    if (!c.texture || c.rotation != 0 || c.flip) return false;
    auto w = static_cast<int>(c.dst[2]), h = static_cast<int>(c.dst[3]);
    return w > 0 && h > 0 && (w != c.src[2] || h != c.src[3]);
}

ScaledCache::Key ScaledCache::keyOf(const DrawCommand& c) {
    Key k{c.textureId,
          {c.src[0], c.src[1], c.src[2], c.src[3]},
          static_cast<int>(c.dst[2]),
          static_cast<int>(c.dst[3])};
    return k;
}

SDL_Texture* ScaledCache::find(const DrawCommand& c) const {
    if (!scaled(c)) return nullptr;
    auto it = entries_.find(keyOf(c));
    return it == entries_.end() ? nullptr : it->second.texture;
}

SDL_Texture* ScaledCache::make(const DrawCommand& c, int w, int h) {
    // Made while a frame is drawn into a texture of its own: drawing goes back there.
    SDL_Texture* target = SDL_GetRenderTarget(r_);
    Uint32 format = 0;
    if (SDL_QueryTexture(c.texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* out = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(c.texture, &blend);
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
    SDL_SetRenderTarget(r_, out);
    SDL_RenderCopy(r_, c.texture, &src, nullptr);
    SDL_SetRenderTarget(r_, target);
    SDL_SetTextureBlendMode(c.texture, blend);
    SDL_SetTextureBlendMode(out, blend);
    return out;
}

void ScaledCache::prepare(const DrawList& frame) {
    ++frame_;
    for (const DrawCommand& c : frame.commands) {
        if (!scaled(c)) continue;
        Key k = keyOf(c);
        auto [it, fresh] = entries_.try_emplace(k);
        Entry& e = it->second;
        // Drawn at this size before: held still, or back at it as a pulse comes round.
        if (!e.texture && !fresh && pixels_ + long(k.w) * k.h <= kMaxPixels) {
            e.texture = make(c, k.w, k.h);
            e.pixels = e.texture ? long(k.w) * k.h : 0;
            pixels_ += e.pixels;
        }
        e.lastUsed = frame_;
    }
    evict();
}

void ScaledCache::evict() {
    // Looked over now and then, not every frame: a copy goes a little later at most.
    if (frame_ % kEvictEvery != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        long idle = frame_ - e.lastUsed;
        if (idle > (e.texture ? kKeepFrames : kRecurFrames)) {
            if (e.texture) SDL_DestroyTexture(e.texture);
            pixels_ -= e.pixels;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
