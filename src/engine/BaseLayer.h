#pragma once

// What lies still below the moving part of the screen, drawn once into a picture of its
// own: a changed area is then mended by one copy and what is drawn above. Owned by a
// frame painter, for the software renderer, where each layer drawn again costs.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/DrawList.h"

struct SDL_Texture;

namespace engine {

class Renderer;

class BaseLayer {
  public:
    explicit BaseLayer(Renderer& r) : r_(r) {}
    ~BaseLayer();
    BaseLayer(const BaseLayer&) = delete;
    BaseLayer& operator=(const BaseLayer&) = delete;

    // Before the changed areas of `next` are drawn: keeps the layer while `next` still
    // begins with what it holds, else makes it anew of what the last three frames share
    // from the bottom, and for a while after a make of no more than the frames since
    // shared. The number of commands of `next` it stands for (0: none).
    std::size_t update(const DrawList& last, const DrawList& next, Color background);
    // Copies the layer's pixels of an area to the target.
    void restore(const ScreenRect& area);
    void drop() { held_.clear(); }
    // How many times the layer was drawn anew.
    long made() const { return made_; }

  private:
    bool holds(const DrawList& next) const;
    void make(const DrawList& next, std::size_t count, Color background);

    Renderer& r_;
    SDL_Texture* texture_ = nullptr;
    std::uint32_t format_ = 0;
    std::vector<DrawCommand> held_;
    std::size_t lastShared_ = 0;
    long made_ = 0;
    // Frames drawn since the layer was last made, and the fewest commands they shared.
    long sinceMade_ = 0;
    std::size_t lowSinceMade_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
