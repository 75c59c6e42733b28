#pragma once

#include <memory>
#include <string>

#include "engine/FramePainter.h"
#include "engine/Renderer.h"

struct SDL_Surface;

namespace engine {

// A software-rendered 1024 x 600 picture of the tree, for tests, screenshots and
// benchmarks; needs no display. Each render draws again only what changed since the last.
class Canvas {
  public:
    explicit Canvas(const AppInfo& app);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Renderer& renderer() { return *renderer_; }
    // Brings the picture up to date with the tree; false when nothing had changed.
    bool render(Node& root);
    // The next render draws the whole picture again.
    void invalidate() { painter_->invalidate(); }
    // Draws as the window does: only the changed areas, pictures at a steady other size
    // kept scaled. Pictures then differ from a whole redraw by rounding, so tests that
    // compare pixels leave it off.
    void drawLikeTheScreen() {
        painter_->partial = true;
        painter_->layered = true;
        renderer_->keepScaledCopies();
    }
    long framesDrawn() const { return painter_->framesDrawn(); }
    long layersMade() const { return painter_->layersMade(); }
    bool savePng(const std::string& file) const;
    // The colour of one logical pixel of the last render.
    Color pixel(int x, int y) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FramePainter> painter_;
};

}  // namespace engine
