#pragma once

#include <memory>

#include "engine/Renderer.h"
#include "engine/SceneTree.h"

struct SDL_Window;

namespace engine {

// The desktop window: 1024 units wide, resizable, letterboxed; the mouse and touch both
// act as touch. run() drives the tree with the measured frame time until the player quits.
class GameWindow {
  public:
    explicit GameWindow(const AppInfo& app);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Runs until quit; maxFrames > 0 stops after that many frames (start-up benchmark).
    void run(SceneTree& tree, long maxFrames = 0);
    void renderOnce(SceneTree& tree);

  private:
    bool handleEvents(SceneTree& tree);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
