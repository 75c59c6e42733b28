#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/FramePainter.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"

struct SDL_Window;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class Stretch;

// The desktop window: 1024 units wide, resizable, letterboxed; the mouse and touch both
// act as touch. run() drives the tree with the measured frame time until the player quits,
// drawing only what changed and sleeping while nothing is due. The window is shown with
// its first frame already drawn.
class GameWindow {
  public:
    explicit GameWindow(const AppInfo& app);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Runs until quit; maxFrames > 0 stops once that many frames were drawn (benchmarks).
    void run(SceneTree& tree, long maxFrames = 0);

    long framesDrawn() const { return painter_ ? painter_->framesDrawn() : 0; }
    // As the player resizes it; the new size takes effect with the window's next events.
    void setSize(int w, int h);
    // Whether SDL's software renderer draws (no graphics device, or a CPU rasteriser).
    bool software() const { return software_; }

  private:
    bool openWindow(const AppInfo& app);
    bool openRenderer(const AppInfo& app);
    bool openAccelerated();
    // Handles one event; false when the player asked to quit.
    bool handle(const SDL_Event& e, SceneTree& tree);
    // Handles events until `seconds` from now, or one frame's time after input arrives;
    // false when the player asked to quit.
    bool waitFor(SceneTree& tree, double seconds);
    bool paint(SceneTree& tree);
    void followScale();
    void present();
    void presentAreas(const std::vector<ScreenRect>& drawn);
    void presentStretched(std::vector<ScreenRect> drawn);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    // With an accelerated renderer the frame is kept in a texture, because the screen's
    // own buffer is undefined after each present; with the software renderer, while the
    // window is of another size than the table, so that the table is drawn at its own
    // and stretched by `stretch_`.
    SDL_Texture* frame_ = nullptr;
    std::unique_ptr<Stretch> stretch_;
    std::vector<std::uint32_t> source_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FramePainter> painter_;
    bool software_ = false;
    bool shown_ = false;
    bool presentDue_ = false;
    bool stretchWhole_ = true;
};

}  // namespace engine
