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

void softwareFrameOf500Sprites(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    engine::SceneTree tree;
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
    engine::Canvas canvas(zibs::appInfo());
    for (auto _ : state) {
        tree.advance(1.0 / 60);
        canvas.render(tree.root());
    }
}
BENCHMARK(softwareFrameOf500Sprites)->Unit(benchmark::kMillisecond);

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
