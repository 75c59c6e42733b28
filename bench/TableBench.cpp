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
#include "support/TableProbe.h"
#include "support/TableTaps.h"
#include "table/round/GameTable.h"

namespace {

using engine::Node;

// A dealt table with its sign popup closed.
void openDealtTable(zibs::Game& game) {
    game.tree().random().lock(11);
    game.tree().setScene("Scenes/GameTable");
    if (auto* p = game.tree().root().find("/root/SceneRoot/PopupSigne")) p->hide();
    game.tree().paused = false;
    for (int i = 0; i < 16 * 60; ++i) game.tree().advance(1.0 / 60);
}

// A dealt table and a picture of it drawn as the window draws it.
struct DealtTable {
    zibs::Game game;
    engine::Canvas canvas{zibs::appInfo()};
    DealtTable() {
        openDealtTable(game);
        canvas.drawLikeTheScreen();
    }
};

// A frame of the dealt table in which one hand card moves by a whole pixel, drawn as the
// window draws. A frame that draws nothing fails the benchmark: it would time the skip.
void frameOfTheDealtTable(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    privateDataFolder();
    DealtTable t;
    auto& tree = t.game.tree();
    t.canvas.render(tree.root());
    Node* card = tree.root().find("/root/SceneRoot/Sprite0");
    if (card == nullptr || !card->isVisibleInTree())
        state.SkipWithError("the table shows no card to move");
    double step = 1;
    for (auto _ : state) {
        card->position.x += step;
        step = -step;
        tree.advance(1.0 / 60);
        if (!t.canvas.render(tree.root())) {
            state.SkipWithError("a frame with a moving card drew nothing");
            break;
        }
    }
}
BENCHMARK(frameOfTheDealtTable)->Unit(benchmark::kMillisecond);

// The whole dealt table drawn again, as after a resize or an expose.
void wholeFrameOfTheDealtTable(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    privateDataFolder();
    DealtTable t;
    for (auto _ : state) {
        t.canvas.invalidate();
        if (!t.canvas.render(t.game.tree().root())) {
            state.SkipWithError("a whole redraw drew nothing");
            break;
        }
    }
}
BENCHMARK(wholeFrameOfTheDealtTable)->Unit(benchmark::kMillisecond);

// A frame of the started table while both opponents, holding four of a kind, keep making
// their sign; nobody calls, so the round goes on.
void frameWhileSignsPlay(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    privateDataFolder();
    DealtTable t;
    auto& tree = t.game.tree();
    tree.tap("/root/SceneRoot/Start Next");
    auto& table = *tree.root().findAs<zibs::GameTable>("/root/SceneRoot");
    table.markFour(1);
    table.markFour(3);
    TableProbe::profile(table).ProbaPartnerReussiCZ = 0;
    TableProbe::profile(table).ProbaZibsQuandSigneAdverse = 0;
    TableProbe::profile(table).Telepathie = false;
    long frames = 0;
    for (auto _ : state) {
        tree.advance(1.0 / 60);
        frames += t.canvas.render(tree.root()) ? 1 : 0;
    }
    state.counters["drawn"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.SetLabel("drawn: share of the frames that changed");
}
BENCHMARK(frameWhileSignsPlay)->Unit(benchmark::kMillisecond);

// Rounds played in virtual time: the computer players, and for the human random taps on
// cards, Next, signs and calls; the sign popup closed and the result popup continued.
// Counts rounds played to their result, whatever their length.
void roundsOfComputerPlay(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    privateDataFolder();
    double rounds = 0;
    for (auto _ : state) {
        zibs::Game game;
        openDealtTable(game);
        auto& tree = game.tree();
        engine::Random dice(5);
        for (int played = 0, step = 0; played < 5 && step < 100000; ++step) {
            Node* root = &tree.root();
            // A finished match goes back to the pre-match screen: play the next from there,
            // once its first-visit messages are read.
            if (tree.currentScenePath() == "Scenes/PreMatch") {
                const Node* message = root->find("/root/Control/Message");
                tree.tap(message && message->visible() ? "/root/Control/Message/Suivant"
                                                       : "/root/Control/Button/BackButton");
                tree.advance(0.05);
                continue;
            }
            if (auto* signs = root->find("/root/SceneRoot/PopupSigne"); signs && signs->visible()) {
                signs->hide();
                tree.paused = false;
            }
            if (auto* result = root->find("/root/SceneRoot/Popup"); result && result->visible()) {
                ++played;
                ++rounds;
                tree.tap("/root/SceneRoot/Popup/Control/Continuer2");
            } else {
                int pick = dice.whole(0, 1000) < 995
                               ? dice.whole(0, kTableCallsFrom)
                               : dice.whole(kTableCallsFrom, static_cast<int>(kTableTaps.size()));
                if (dice.whole(0, 4) == 0)
                    tree.tap(std::string("/root/SceneRoot/") +
                             kTableTaps[static_cast<std::size_t>(pick)]);
            }
            tree.advance(0.05);
        }
    }
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kIsRate);
    state.SetLabel("rounds played to their result per second");
}
BENCHMARK(roundsOfComputerPlay)->Unit(benchmark::kMillisecond);

}  // namespace
