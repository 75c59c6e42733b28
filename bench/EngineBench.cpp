#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "BenchData.h"
#include "Game.h"
#include "engine/Canvas.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/App.h"

namespace {

// 500 cards scattered over the screen, each turned and scaled.
void deal500Sprites(engine::SceneTree& tree) {
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> x(0, 1024), y(0, 600), r(-30, 30);
    for (int i = 0; i < 500; ++i) {
        auto& s = tree.root().add<engine::Sprite>("Card" + std::to_string(i));
        s.texture = "image/Cartes.png";
        s.hframes = 9;
        s.vframes = 6;
        s.setFrame(i % 54);
        s.position = {x(gen), y(gen)};
        s.rotation = r(gen);
        s.scale = {0.6, 0.6};
    }
}

// A frame of the 500 cards in which one of them moves by a whole pixel, drawn as the window
// draws (only what changed). A frame that draws nothing fails the benchmark: it would time
// the skip, not the drawing.
void softwareFrameOf500Sprites(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    engine::SceneTree tree;
    deal500Sprites(tree);
    engine::Canvas canvas(zibs::appInfo());
    canvas.drawLikeTheScreen();
    canvas.render(tree.root());
    auto& moving = *tree.root().findAs<engine::Sprite>("/root/Card250");
    double step = 1;
    for (auto _ : state) {
        moving.position.x += step;
        step = -step;
        tree.advance(1.0 / 60);
        if (!canvas.render(tree.root())) {
            state.SkipWithError("a frame with a moving card drew nothing");
            break;
        }
    }
}
BENCHMARK(softwareFrameOf500Sprites)->Unit(benchmark::kMillisecond);

// All 500 cards drawn again, as after a resize or an expose.
void softwareWholeFrameOf500Sprites(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    engine::SceneTree tree;
    deal500Sprites(tree);
    engine::Canvas canvas(zibs::appInfo());
    for (auto _ : state) {
        canvas.invalidate();
        if (!canvas.render(tree.root())) {
            state.SkipWithError("a whole redraw drew nothing");
            break;
        }
    }
}
BENCHMARK(softwareWholeFrameOf500Sprites)->Unit(benchmark::kMillisecond);

void startUpToFirstFrame(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    privateDataFolder();
    for (auto _ : state) {
        zibs::Game game;
        game.start();
        game.tree().advance(1.0 / 60);
        engine::Canvas canvas(zibs::appInfo());
        canvas.render(game.tree().root());
        benchmark::DoNotOptimize(canvas.pixel(512, 300));
    }
}
BENCHMARK(startUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
