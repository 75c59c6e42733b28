#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/Canvas.h"
#include "engine/Control.h"
#include "engine/FramePainter.h"
#include "engine/Renderer.h"
#include "engine/ScaledCache.h"
#include "engine/SceneTree.h"

using namespace engine;

namespace {

// Still layers below a square that moves, drawn as the window draws them.
struct Layers {
    SceneTree tree;
    Canvas screen{AppInfo{}};
    Control& floor = add("Floor", {0, 0}, {1024, 600}, {30, 90, 40, 255});
    Control& veil = add("Veil", {0, 0}, {1024, 600}, {0, 0, 0, 150});
    Control& panel = add("Panel", {100, 60}, {800, 480}, {200, 170, 120, 230});
    Control& square = add("Square", {300, 300}, {60, 60}, {40, 40, 200, 255});
    Control& top = add("Top", {320, 320}, {200, 30}, {250, 250, 250, 200});

    Layers() { screen.drawLikeTheScreen(); }
    Control& add(const std::string& name, Vec2 at, Vec2 size, Color c) {
        auto& n = tree.root().add<Control>(name);
        n.position = at;
        n.size = size;
        n.color = c;
        return n;
    }
    // Every pixel of a fresh whole drawing matches the kept screen.
    void expectSameAsWhole() {
        Canvas whole{AppInfo{}};
        whole.render(tree.root());
        for (int y = 0; y < 600; y += 2)
            for (int x = 0; x < 1024; x += 2)
                ASSERT_EQ(screen.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
    }
};

}  // namespace

TEST(LayeredDrawing, AreasMendedFromTheStillLayerMatchAWholeDrawing) {
    Layers l;
    for (int i = 0; i < 12; ++i) {
        l.square.position = {300.0 + 7 * i, 300.0 + 3 * i};
        l.screen.render(l.tree.root());
    }
    l.expectSameAsWhole();
    // Below the moving square something changes: the kept layer no longer holds.
    l.panel.color = Color{90, 170, 220, 230};
    l.square.position = {250, 250};
    l.screen.render(l.tree.root());
    l.expectSameAsWhole();
    for (int i = 0; i < 4; ++i) {
        l.square.position = {250.0 - 9 * i, 250.0};
        l.screen.render(l.tree.root());
    }
    l.expectSameAsWhole();
    // What is drawn above the square changes with it.
    l.top.hide();
    l.square.position = {400, 200};
    l.screen.render(l.tree.root());
    l.expectSameAsWhole();
}

// The main menu's case: a slow bob low in the drawing lands on other pixels now and then,
// a pulse above it changes every frame.
TEST(LayeredDrawing, ASlowMoveBelowAFastOneKeepsOneStillLayer) {
    Layers l;
    for (int i = 0; i < 40; ++i) {
        l.top.position = {320.0 + 2 * i, 320.0};
        if (i % 3 == 2) l.square.position = {300.0, 300.0 + i / 3};
        l.screen.render(l.tree.root());
    }
    l.expectSameAsWhole();
    // Drawn once as the screen settles, then once more below the slow move at most.
    EXPECT_GE(l.screen.layersMade(), 1);
    EXPECT_LE(l.screen.layersMade(), 2);
}

// A window's pixels have no alpha: the kept layer takes their format and mends areas
// just as a whole drawing does.
TEST(LayeredDrawing, ALayerInATargetWithoutAlphaMatchesAWholeDrawing) {
    Layers l;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    SDL_Texture* target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                            kLogicalWidth, kLogicalHeight);
    ASSERT_NE(target, nullptr);
    std::vector<Uint32> shown(static_cast<std::size_t>(kLogicalWidth) * kLogicalHeight);
    {
        Renderer r(sdl, AppInfo{});
        FramePainter painter(r, Color{20, 20, 20, 255});
        painter.partial = painter.layered = true;
        SDL_SetRenderTarget(sdl, target);
        for (int i = 0; i < 12; ++i) {
            l.square.position = {300.0 + 7 * i, 300.0 + 3 * i};
            painter.paint(l.tree.root());
        }
        EXPECT_GE(painter.layersMade(), 1);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(),
                             kLogicalWidth * 4);
        SDL_SetRenderTarget(sdl, nullptr);
    }
    Canvas whole{AppInfo{}};
    whole.render(l.tree.root());
    for (int y = 0; y < kLogicalHeight; y += 2)
        for (int x = 0; x < kLogicalWidth; x += 2) {
            Uint32 p = shown[static_cast<std::size_t>(y) * kLogicalWidth + x];
            Color c = whole.pixel(x, y);
            ASSERT_EQ((p >> 16) & 0xff, c.r) << x << "," << y;
            ASSERT_EQ((p >> 8) & 0xff, c.g) << x << "," << y;
            ASSERT_EQ(p & 0xff, c.b) << x << "," << y;
        }
    SDL_DestroyTexture(target);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(ScaledCache, MakingACopyLeavesDrawingOnTheFrameItWasOn) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    SDL_Texture* picture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
    SDL_Texture* frame =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 64, 64);
    {
        ScaledCache cache(sdl);
        DrawCommand c;
        c.texture = picture;
        c.textureId = 1;
        int src[4] = {0, 0, 16, 16};
        std::copy(src, src + 4, c.src);
        c.dst[2] = c.dst[3] = 32;
        DrawList list;
        list.commands = {c};
        SDL_SetRenderTarget(sdl, frame);
        cache.prepare(list);
        cache.prepare(list);
        EXPECT_NE(cache.find(c), nullptr);
        EXPECT_EQ(SDL_GetRenderTarget(sdl), frame);
    }
    SDL_DestroyTexture(frame);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
