// The whole game from its first screen on a fuzzed clock, settings file and save record,
// with a player tapping at random and time running: no abort, no hang, and the record it
// saves loads again with every key it had.
//
// An input is four parts cut by a line "====": the clock (Unix seconds), config.ini,
// save.dat (an empty part: no file, a first run) and the player's moves. The moves are
// lines: "/Path/To/Node" taps that node, "+S" lets S seconds run, and any other line is
// read two bytes at a time (what to do, and where or how long).

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Game.h"
#include "engine/Random.h"
#include "engine/Storage.h"
#include "services/App.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"

namespace fs = std::filesystem;

namespace {

constexpr long long kSomeDay = 1767225600;  // 2026-01-01, for an input with no clock
constexpr int kMaxMoves = 64;
constexpr double kSettle = 0.5;      // time after each move, as a player looks
constexpr double kMaxWait = 30;      // one wait at most
constexpr double kMaxSeconds = 240;  // the whole run at most

struct Player {
    engine::SceneTree& tree;
    int moves = 0;
    double seconds = 0;

    // ZIBS_FUZZ_TRACE=1 tells where each move led: for writing a move list by hand.
    void trace(const std::string& what) const {
        static const bool on = std::getenv("ZIBS_FUZZ_TRACE") != nullptr;
        if (on) std::fprintf(stderr, "%s -> %s\n", what.c_str(), tree.currentScenePath().c_str());
    }

    bool tired() const { return moves >= kMaxMoves || seconds >= kMaxSeconds; }
    void wait(double s) {
        s = std::clamp(s, 0.0, std::min(kMaxWait, kMaxSeconds - seconds));
        fuzz::runFor(tree, s);
        seconds += s;
    }
    void settle() {
        ++moves;
        wait(kSettle);
    }

    // What a finger can reach now: shown nodes that take a tap, on top where they are.
    void reachable(engine::Node& n, std::vector<engine::Vec2>& out) {
        if (!n.visible() || n.isQueuedForDeletion()) return;
        engine::Vec2 p;
        if (n.canProcess() && n.tapPoint(p) && tree.topmostAt(p) == &n) out.push_back(p);
        for (std::size_t i = 0; i < n.children().size(); ++i) reachable(*n.children()[i], out);
    }

    void move(unsigned char what, unsigned char arg) {
        switch (what % 8) {
            case 5:  // anywhere on a 16 by 16 grid over the screen
                tree.tapAt({(arg % 16) * 64.0 + 32, (arg / 16) * 37.5 + 18});
                break;
            case 6:
                wait(arg / 10.0);
                return;
            case 7: {  // a swipe across the middle, either way
                engine::Vec2 from{arg % 2 ? 212.0 : 812.0, 300}, to{arg % 2 ? 812.0 : 212.0, 300};
                tree.pointerPress(from);
                for (int k = 1; k <= 4; ++k) {
                    tree.advance(0.05);
                    tree.pointerMove(from + (to - from) * (k / 4.0));
                }
                tree.pointerRelease(to);
                break;
            }
            default: {  // one of the things there are to tap
                std::vector<engine::Vec2> points;
                reachable(tree.root(), points);
                if (!points.empty()) tree.tapAt(points[arg % points.size()]);
            }
        }
        settle();
        trace("move " + std::to_string(what % 8) + " " + std::to_string(arg));
    }

    void play(std::string_view script) {
        while (!script.empty() && !tired()) {
            std::size_t end = std::min(script.find('\n'), script.size());
            std::string_view line = script.substr(0, end);
            script.remove_prefix(std::min(end + 1, script.size()));
            if (line.starts_with('/')) {
                bool hit = tree.tap("/root" + std::string(line));
                settle();
                trace(std::string(hit ? "tapped " : "nothing at ") + std::string(line));
            } else if (line.starts_with('+')) {
                wait(std::atof(std::string(line.substr(1)).c_str()));
                trace(std::string(line));
            } else {
                for (std::size_t i = 0; i + 1 < line.size() && !tired(); i += 2)
                    move(static_cast<unsigned char>(line[i]),
                         static_cast<unsigned char>(line[i + 1]));
            }
        }
        wait(kSettle);
    }
};

long long clockOf(std::string_view part) {
    std::string text(part);
    char* end = nullptr;
    long long t = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) return kSomeDay;
    return t == 0 ? 1 : t;  // 0 would mean the system clock
}

fs::path dataFolder() {
    fuzz::headless();
    const fs::path folder = fuzz::scratchFolder("game");
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    return engine::userDataDir(zibs::appInfo());
}

// The record as saved loads again with the same keys and values.
void checkReadsBack(zibs::GameDataManager& live, const fs::path& folder) {
    live.saveData();
    zibs::ConfigManager config(folder / "config.ini");
    engine::Random random(1);
    zibs::GameDataManager again(config, random, live.file());
    for (const auto& [key, value] : live.data.items()) {
        if (!again.data.contains(key)) {
            std::fprintf(stderr, "saved key %s does not read back\n", key.c_str());
            __builtin_trap();
        }
        if (again.data[key] != value) {
            std::fprintf(stderr, "saved key %s reads back as %s, not %s\n", key.c_str(),
                         again.data[key].dump().c_str(), value.dump().c_str());
            __builtin_trap();
        }
    }
    if (again.data.size() != live.data.size()) {
        std::fprintf(stderr, "the saved record reads back with other keys\n");
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const fs::path folder = dataFolder();
    std::vector<std::string_view> parts = fuzz::splitParts(fuzz::asText(data, size), 4);
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    if (!parts[1].empty()) fuzz::writeBytes(folder / "config.ini", parts[1]);
    if (!parts[2].empty()) fuzz::writeBytes(folder / "save.dat", parts[2]);
    zibs::Game game;
    game.tree().setUnixTime(clockOf(parts[0]));
    game.start();
    Player{game.tree()}.play(parts[3]);
    checkReadsBack(zibs::gameData(game.tree().root()), folder);
    return 0;
}
