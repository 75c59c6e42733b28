#include "engine/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "engine/Log.h"

namespace engine {

namespace {

// Set by Ctrl+C or a polite kill from the desktop; the loop ends the run cleanly.
std::atomic<bool>& quitRequested() {
    static std::atomic<bool> flag{false};
    return flag;
}

extern "C" void onQuitSignal(int) {
    quitRequested() = true;
}

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

GameWindow::GameWindow(const AppInfo& app) {
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        console(std::string("cannot start video: ") + SDL_GetError());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow(app.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kLogicalWidth, kLogicalHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        console(std::string("cannot open window: ") + SDL_GetError());
        return;
    }
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        console(std::string("cannot draw: ") + SDL_GetError());
        return;
    }
    SDL_RenderSetLogicalSize(sdl_, kLogicalWidth, kLogicalHeight);
    renderer_ = std::make_unique<Renderer>(sdl_, app);
}

GameWindow::~GameWindow() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

bool GameWindow::handleEvents(SceneTree& tree) {
    if (quitRequested()) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_KEYDOWN: {
                bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
                if (ctrl && (e.key.keysym.sym == SDLK_q || e.key.keysym.sym == SDLK_w))
                    return false;
                break;
            }
            // Touch arrives as mouse events too (SDL synthesises them), in logical units.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    tree.pointerPress({double(e.button.x), double(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    tree.pointerRelease({double(e.button.x), double(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                tree.pointerMove({double(e.motion.x), double(e.motion.y)});
                break;
            default:
                break;
        }
    }
    return true;
}

void GameWindow::renderOnce(SceneTree& tree) {
    renderer_->clear(Color{0, 0, 0, 255});
    renderer_->drawTree(tree.root());
    renderer_->present();
}

void GameWindow::run(SceneTree& tree, long maxFrames) {
    if (!ok()) return;
    Uint64 last = SDL_GetPerformanceCounter();
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long frame = 0; maxFrames <= 0 || frame < maxFrames; ++frame) {
        if (!handleEvents(tree)) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (window dragged, machine asleep) must not jump the game ahead.
        double dt = std::min(0.1, static_cast<double>(now - last) / freq);
        last = now;
        tree.advance(dt);
        renderOnce(tree);
        // Without vertical sync the loop would spin; keep to about 60 frames a second.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    }
}

}  // namespace engine
