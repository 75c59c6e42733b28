#include "engine/GameWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>

#include "engine/Log.h"
#include "engine/RendererChoice.h"
#include "engine/Stretch.h"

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
// A stall (window dragged, machine asleep) moves the game on by this much at most, unless
// the loop itself chose to sleep longer.
constexpr double kMaxStep = 0.1;
// Even a still screen looks at the quit flag this often.
constexpr Uint32 kQuitCheckMs = 250;

double secondsSince(Uint64 then) {
    return static_cast<double>(SDL_GetPerformanceCounter() - then) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

GameWindow::GameWindow(const AppInfo& app) {
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        console(std::string("cannot start video: ") + SDL_GetError());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!openWindow(app) || !openRenderer(app)) return;
    SDL_RenderSetLogicalSize(sdl_, kLogicalWidth, kLogicalHeight);
    renderer_ = std::make_unique<Renderer>(sdl_, app);
    painter_ = std::make_unique<FramePainter>(*renderer_, Color::black());
    painter_->partial = true;
    // The software renderer always draws the table at its own size, where kept copies hold.
    if (software_) {
        renderer_->keepScaledCopies();
        painter_->layered = true;
    }
    followScale();
}

void GameWindow::followScale() {
    if (!software_) return;
    // In a window of another size than the table's, the software renderer would filter
    // every picture to the window's pixels each frame: the table is drawn at its own size
    // instead, and what changed is stretched to the window.
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    const bool stretched = out && out->format->BytesPerPixel == 4 &&
                           (out->w != kLogicalWidth || out->h != kLogicalHeight);
    if (stretched && !frame_) {
        frame_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   kLogicalWidth, kLogicalHeight);
        painter_->invalidate();
    } else if (!stretched && frame_) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
        painter_->invalidate();
    }
    stretch_.reset();
    if (frame_) stretch_ = std::make_unique<Stretch>(kLogicalWidth, kLogicalHeight, out->w, out->h);
    // The window's pixels were made anew at its new size, bars and all.
    stretchWhole_ = true;
}

void GameWindow::setSize(int w, int h) {
    if (window_) SDL_SetWindowSize(window_, w, h);
}

GameWindow::~GameWindow() {
    painter_.reset();
    renderer_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

bool GameWindow::openWindow(const AppInfo& app) {
    // Hidden until its first frame is drawn, so that it never shows empty.
    window_ = SDL_CreateWindow(app.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kLogicalWidth, kLogicalHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) console(std::string("cannot open window: ") + SDL_GetError());
    if (SDL_Surface* icon = app.icon.empty() ? nullptr : IMG_Load(app.icon.c_str())) {
        if (window_) SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    return window_ != nullptr;
}

bool GameWindow::openAccelerated() {
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_) return false;
    std::string device = acceleratedDevice(sdl_);
    if (isSoftwareRasteriser(device)) {
        console("drawing on the CPU (" + device + "): using the software renderer");
        SDL_DestroyRenderer(sdl_);
        sdl_ = nullptr;
        // The window was made for OpenGL; a plain one suits the software renderer.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    frame_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               kLogicalWidth, kLogicalHeight);
    if (frame_) return true;
    SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
    return false;
}

bool GameWindow::openRenderer(const AppInfo& app) {
    software_ = softwareIsCheaper(app.rendererVariable);
    if (!software_ && openAccelerated()) return true;
    software_ = true;
    if (!window_ && !openWindow(app)) return false;
    // The window's pixels stay in memory and go to the display as they are: no OpenGL
    // behind the software renderer's back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) console(std::string("cannot draw: ") + SDL_GetError());
    return sdl_ != nullptr;
}

bool GameWindow::handle(const SDL_Event& e, SceneTree& tree) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN: {
            bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            if (ctrl && (e.key.keysym.sym == SDLK_q || e.key.keysym.sym == SDLK_w)) return false;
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
        case SDL_WINDOWEVENT:
            // A new size means a new buffer to draw whole; uncovered, the kept frame is
            // shown again.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && software_) {
                painter_->invalidate();
                followScale();
            }
            presentDue_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            painter_->invalidate();
            break;
        default:
            break;
    }
    return true;
}

bool GameWindow::waitFor(SceneTree& tree, double seconds) {
    Uint64 start = SDL_GetPerformanceCounter();
    double until = seconds;
    for (;;) {
        if (quitRequested()) return false;
        // Within a millisecond is on time: the wait's own granularity.
        double left = until - secondsSince(start);
        if (left < 0.001) return true;
        auto timeout = static_cast<int>(std::min<double>(std::floor(left * 1000), kQuitCheckMs));
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, timeout)) continue;
        do {
            if (!handle(e, tree)) return false;
        } while (SDL_PollEvent(&e));
        // Something happened: answer it on the next frame.
        until = std::min(until, kFrameSeconds);
        if (presentDue_) until = 0;
    }
}

bool GameWindow::paint(SceneTree& tree) {
    if (frame_) SDL_SetRenderTarget(sdl_, frame_);
    bool drawn = painter_->paint(tree.root());
    if (frame_) SDL_SetRenderTarget(sdl_, nullptr);
    return drawn;
}

void GameWindow::present() {
    std::vector<ScreenRect> drawn = painter_->takeDrawn();
    if (stretch_) {
        presentStretched(drawn);
    } else if (software_ && !frame_) {
        presentAreas(drawn);
    } else {
        if (frame_) {
            SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
            SDL_RenderClear(sdl_);
            SDL_RenderCopy(sdl_, frame_, nullptr, nullptr);
        }
        renderer_->present();
    }
    presentDue_ = false;
    if (shown_) return;
    // Shown once there is something to show, and the picture presented again once mapped.
    SDL_ShowWindow(window_);
    shown_ = true;
    present();
}

// The software renderer draws straight into the window's pixels at the table's size: only
// the areas drawn again go to the display.
void GameWindow::presentAreas(const std::vector<ScreenRect>& drawn) {
    SDL_RenderFlush(sdl_);
    std::vector<SDL_Rect> sent;
    for (const ScreenRect& a : drawn) sent.push_back({a.x, a.y, a.w, a.h});
    // Nothing drawn: the window was uncovered, and shows what it kept.
    if (sent.empty() || presentDue_)
        SDL_UpdateWindowSurface(window_);
    else
        SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
}

// The window's own pixels keep what was stretched before: only the window pixels that the
// areas drawn again reach are filtered anew, and only they go to the display.
void GameWindow::presentStretched(std::vector<ScreenRect> drawn) {
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (!out) return;
    if (stretchWhole_) {
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
        drawn.assign(1, ScreenRect{0, 0, kLogicalWidth, kLogicalHeight});
    }
    std::vector<SDL_Rect> sent;
    SDL_SetRenderTarget(sdl_, frame_);
    if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
    Pixels window{static_cast<std::uint32_t*>(out->pixels), out->w, out->h, out->pitch / 4};
    for (const ScreenRect& area : drawn) {
        const ScreenRect reach = stretch_->windowAreaOf(area);
        const ScreenRect from = stretch_->sourceOf(reach);
        if (reach.empty() || from.empty()) continue;
        // Grown, never shrunk: a smaller area does not fill the room with zeros again.
        const std::size_t need =
            static_cast<std::size_t>(from.w) * static_cast<std::size_t>(from.h);
        if (source_.size() < need) source_.resize(need);
        const SDL_Rect read{from.x, from.y, from.w, from.h};
        if (SDL_RenderReadPixels(sdl_, &read, out->format->format, source_.data(), from.w * 4) != 0)
            continue;
        stretch_->draw({source_.data(), from.w, from.h, from.w}, from, window, reach);
        sent.push_back({reach.x, reach.y, reach.w, reach.h});
    }
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    SDL_SetRenderTarget(sdl_, nullptr);
    // Nothing drawn: the window was uncovered, and shows what it kept.
    if (stretchWhole_ || sent.empty())
        SDL_UpdateWindowSurface(window_);
    else
        SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
    stretchWhole_ = false;
}

void GameWindow::run(SceneTree& tree, long maxFrames) {
    if (!ok()) return;
    long stopAt = maxFrames > 0 ? framesDrawn() + maxFrames : 0;
    Uint64 last = SDL_GetPerformanceCounter();
    double planned = 0;
    for (;;) {
        double elapsed = secondsSince(last);
        last = SDL_GetPerformanceCounter();
        tree.advance(std::min(elapsed, std::max(kMaxStep, planned)));
        if (paint(tree) || presentDue_) present();
        if (stopAt > 0 && framesDrawn() >= stopAt) break;
        // Sleep until the soonest timer, animation key or moving node; a frame at most
        // every 60th of a second.
        planned = std::max(tree.nextWake(), kFrameSeconds);
        double spent = secondsSince(last);
        if (!waitFor(tree, planned - spent)) break;
    }
}

}  // namespace engine
