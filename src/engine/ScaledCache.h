#pragma once

// Pictures drawn at another size than their own, kept scaled: a software renderer then
// copies them pixel for pixel instead of filtering them again every frame. Owned by the
// renderer; only for drawing onto the screen, whose result need not match a scaled copy
// bit for bit.

#include <cstdint>
#include <unordered_map>

#include "engine/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ScaledCache {
  public:
    explicit ScaledCache(SDL_Renderer* r) : r_(r) {}
    ~ScaledCache();
    ScaledCache(const ScaledCache&) = delete;
    ScaledCache& operator=(const ScaledCache&) = delete;

    // Before a frame's drawing: scales what was drawn at the same size in an earlier
    // frame too, lately (what is resized each frame, never twice at a size, is left
    // alone), and forgets what has not been drawn for a while.
    void prepare(const DrawList& frame);
    // The kept copy for a command, or null.
    SDL_Texture* find(const DrawCommand& c) const;

  private:
    struct Key {
        std::uint64_t texture;
        int src[4];
        int w, h;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: seen once, not scaled yet
        long lastUsed = 0;
        long pixels = 0;
    };
    static bool scaled(const DrawCommand& c);
    static Key keyOf(const DrawCommand& c);
    SDL_Texture* make(const DrawCommand& c, int w, int h);
    void evict();

    SDL_Renderer* r_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    long frame_ = 0;
    long pixels_ = 0;
};

}  // namespace engine
