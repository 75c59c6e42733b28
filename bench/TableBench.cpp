#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "BenchData.h"
#include "Game.h"
#include "engine/Canvas.h"
#include "engine/SceneTree.h"
#include "services/App.h"
#include "services/ConfigManager.h"
#include "services/Services.h"
#include "table/GameTable.h"
#include "table/StartNext.h"

namespace {

// A dealt table with its sign popup closed.
void openDealtTable(zibs::Game& game) {
    game.tree().random().lock(11);
    game.start();
    if (auto* p = game.tree().root().find("/root/SceneRoot/PopupSigne")) p->hide();
    game.tree().paused = false;
    for (int i = 0; i < 16 * 60; ++i) game.tree().advance(1.0 / 60);
}

void frameOfTheDealtTable(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    privateDataFolder();
    zibs::Game game;
    openDealtTable(game);
    engine::Canvas canvas(zibs::appInfo());
    for (auto _ : state) {
        game.tree().advance(1.0 / 60);
        canvas.render(game.tree().root());
    }
}
BENCHMARK(frameOfTheDealtTable)->Unit(benchmark::kMillisecond);

// Computer exchanges only: Start, then Next whenever it is offered, for one virtual
// minute of play per iteration.
void simulatedMinuteOfComputerPlay(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    privateDataFolder();
    for (auto _ : state) {
        zibs::Game game;
        openDealtTable(game);
        auto& tree = game.tree();
        for (int i = 0; i < 60 * 20; ++i) {
            auto* start = tree.root().findAs<zibs::StartNext>("/root/SceneRoot/Start Next");
            if (start && !start->disabled && !tree.paused) start->_on_Button_pressed();
            tree.advance(0.05);
        }
    }
    state.SetLabel("one iteration = 60 s of virtual play");
}
BENCHMARK(simulatedMinuteOfComputerPlay)->Unit(benchmark::kMillisecond);

}  // namespace
