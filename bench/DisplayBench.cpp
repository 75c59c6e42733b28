/*
 * Measures what the game costs on a display by running one screen per child process and gathering
 * the results in the parent. The parent starts this same executable with "--scenario", a name and
 * the timings; the child builds that screen, runs the real window loop and prints lines beginning
 * with "figure", which the parent reads back through a pipe. Inside the child a timer in the scene
 * tree takes a first reading, restarts itself, takes a second one and ends the loop. A separate
 * entry point wraps the whole series in a virtual X server, or prints skipped rows when that tool
 * is absent.
 */
#include "DisplayBench.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "BenchData.h"
#include "Game.h"

#include "engine/AudioPlayer.h"
#include "engine/GameWindow.h"
#include "engine/Timer.h"
#include "services/App.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "table/popups/PopupSigne.h"

namespace bench {

namespace {

using Figures = std::map<std::string, double>;

// Parent and child subtract each other's readings, so this needs a clock that both processes share
// and that never steps back; a wall clock could jump between the two.
long long monotonicNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// Processor time of the whole process, all threads added up, so a share computed from it can
// exceed one core.
double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double residentMiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    // The value follows the six characters of "VmRSS:"; atof skips the blanks and stops at the
    // unit. The kernel reports kB, so 51200 becomes 50 MiB.
    while (std::getline(in, line))
        if (line.starts_with("VmRSS:")) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

std::string self() {
    std::vector<char> buf(4096);
    // readlink writes no terminating zero, so the string is built from the returned length.
    auto n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : "zibs_bench";
}

// Advances virtual time without waiting or drawing: 16 seconds are 960 steps of 1/60 s, run as
// fast as the machine allows.
void settle(engine::SceneTree& tree, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) tree.advance(1.0 / 60);
}

// A returning player: the modes' first-visit messages have been read.
void messagesRead(zibs::Game& game) {
    zibs::gameData(game.tree().root()).data["MessageTab"] =
        nlohmann::ordered_json::array({0, 0, 0, 0, 9, 2, 2, 2});
}

// The match table with its sign popup put away, as the deal starts.
void tableWithoutPopup(engine::SceneTree& tree) {
    tree.setScene("Scenes/GameTable");
    if (auto* p = tree.root().find("/root/SceneRoot/PopupSigne")) p->hide();
    tree.paused = false;
}

// The screen the scenario measures, set up as a player would find it.
void prepare(zibs::Game& game, const std::string& name) {
    // The "-wide" names build the same screen as their plain ones; runScenario enlarges the window
    // afterwards. A name that matches no branch ends up in the last one and behaves like "deal".
    auto& tree = game.tree();
    if (name != "popup" && name != "popup-wide") tree.random().lock(11);
    if (name == "intro") {
        tree.setScene("Scenes/Intro");
    } else if (name == "menu" || name == "menu-wide") {
        tree.setScene("Scenes/MainMenu");
    } else if (name == "prematch" || name == "prematch-wide") {
        messagesRead(game);
        zibs::config(tree.root()).tournoi = 2;
        tree.setScene("Scenes/PreMatch");
    } else if (name == "prematch-message") {
        // A first visit: the mode's message stands over the screen.
        zibs::config(tree.root()).tournoi = 2;
        tree.setScene("Scenes/PreMatch");
    } else if (name == "achievements") {
        tree.setScene("Scenes/Succes");
    } else if (name == "tutorial") {
        // The first lesson read: the deal flies in and the table rests at step 2.
        tree.setScene("Scenes/Tutoriel");
        if (auto* p = tree.root().find("/root/SceneRoot/PopupTuto")) p->hide();
        tree.paused = false;
        settle(tree, 16);
    } else if (name == "popup" || name == "popup-wide") {
        tree.setScene("Scenes/GameTable");
    } else if (name == "own-sign") {
        tree.setScene("Scenes/GameTable");
        if (auto* p = tree.root().findAs<zibs::PopupSigne>("/root/SceneRoot/PopupSigne"))
            p->MonSigne();
    } else if (name == "inmatch-menu") {
        tableWithoutPopup(tree);
        // The deal has to be over before the tap, or the card flights would be measured along with
        // the menu.
        settle(tree, 16);
        tree.tap("/root/SceneRoot/Score");
    } else {
        tableWithoutPopup(tree);
        // "deal" skips this wait, so its cards are still flying when measuring starts.
        if (name == "still") settle(tree, 16);
    }
}

// Measures from `settle` seconds after the first frame for `measure` seconds, then quits.
struct Probe {
    engine::GameWindow& window;
    double cpu0 = 0, cpu1 = 0;
    // frames0 doubles as the phase flag: zero until the first reading, negative from then on.
    long frames0 = 0, frames1 = 0;
    double rss = 0;
};

// One timer serves both phases: its first timeout takes the starting values and restarts it, its
// second takes the final ones and quits. The callback holds a reference to the probe, which must
// outlive the window loop.
void armProbe(engine::SceneTree& tree, Probe& probe, double settle, double measure) {
    auto& timer = tree.root().add<engine::Timer>("BenchProbe");
    // Keeps the timer counting on a screen that leaves the tree paused.
    timer.pauseMode = engine::PauseMode::Process;
    timer.oneShot = true;
    timer.timeout.connect(timer.lifetime(), [&probe, &timer, measure] {
        if (probe.frames0 < 0) {
            // Processor time is read first, so that opening /proc for the memory figure is not
            // charged to the screen.
            probe.cpu1 = cpuSeconds();
            probe.frames1 = probe.window.framesDrawn();
            probe.rss = residentMiB();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return;
        }
        probe.cpu0 = cpuSeconds();
        // The extra -1 keeps the value negative even when no frame has been drawn. With 120 frames
        // drawn it stores -121; if 420 are drawn at the end, runScenario gets 420 - 121 + 1 = 300.
        probe.frames0 = -probe.window.framesDrawn() - 1;
        timer.start(measure);
    });
    timer.start(settle);
}

// Returns whatever figures the child printed. The exit status is ignored: a child that fails early
// leaves the map without its keys, and the caller tests for those.
Figures runChild(const std::string& name, double settle, double measure) {
    int out[2];
    if (pipe(out) != 0) return {};
    // Taken before the fork, so the first-frame figure includes process creation and loading.
    std::string launch = std::to_string(monotonicNs());
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        std::string exe = self(), s = std::to_string(settle), m = std::to_string(measure);
        execl(exe.c_str(), exe.c_str(), "--scenario", name.c_str(), launch.c_str(), s.c_str(),
              m.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit leaves without flushing stdio buffers copied from the
        // parent.
        _exit(127);
    }
    // Without this the parent would hold a write end itself and the reading loop would never see
    // end of file.
    close(out[1]);
    Figures f;
    FILE* in = fdopen(out[0], "r");
    // The game's own console lines come through too; figures are marked.
    char line[512], key[64];
    double value;
    while (in && std::fgets(line, sizeof line, in))
        if (std::sscanf(line, "figure %63s %lf", key, &value) == 2) f[key] = value;
    if (in) std::fclose(in);
    // Children run strictly one after another, which matters because each one clears the same data
    // folder at its start.
    waitpid(pid, nullptr, 0);
    return f;
}

double measureSeconds() {
    const char* s = std::getenv("ZIBS_BENCH_SECONDS");
    double v = s ? std::atof(s) : 20;
    // atof gives 0 for text that is no number, so that, zero and negative values all fall back to
    // 20 seconds.
    return v > 0 ? v : 20;
}

struct Row {
    std::string figure;
    std::string value;
    std::string target;
};

void printRows(const std::vector<Row>& rows) {
    std::printf("\n%-46s %22s  %s\n", "figure (virtual display, no GPU)", "value", "target");
    std::printf("%s\n", std::string(84, '-').c_str());
    for (auto& r : rows)
        std::printf("%-46s %22s  %s\n", r.figure.c_str(), r.value.c_str(), r.target.c_str());
    std::fflush(stdout);
}

// The format must hold exactly one conversion for a double; the result is cut at 63 characters.
std::string fmt(const char* f, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

// A screen a player rests on: its scenario, how long it settles and is measured (0: the
// span set for the run), and the most of a core it may take.
struct Screen {
    const char* figure;
    const char* scenario;
    double settle, measure;
    const char* target;
};

// Rows print in this order, and each scenario name must match one that prepare handles.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"intro, first 4 s", "intro", 0, 4, "none: a splash that leaves by itself"},
        {"main menu, buttons bobbing", "menu", 2, 0, "<= 2 % of a core"},
        {"main menu, 1920x1080 window", "menu-wide", 2, 0, "<= 3 % of a core"},
        {"pre-match screen, header bobbing", "prematch", 2, 0, "<= 2 % of a core"},
        {"pre-match screen, 1920x1080 window", "prematch-wide", 2, 0, "<= 3 % of a core"},
        {"pre-match screen under its message", "prematch-message", 2, 0, "<= 0.5 % of a core"},
        {"in-match menu", "inmatch-menu", 2, 0, "<= 2 % of a core"},
        {"achievements", "achievements", 2, 0, "<= 2 % of a core"},
        {"opponents' signs popup", "popup", 2, 0, "<= 2 % of a core"},
        {"opponents' signs popup, 1920x1080 window", "popup-wide", 2, 0, "<= 3 % of a core"},
        {"choose-your-sign popup", "own-sign", 2, 0, "<= 2 % of a core"},
        {"the deal (16 card flights)", "deal", 0, 5, "60 frames a second"},
        {"table at rest", "still", 2, 0, "< 0.5 % of a core, no frame"},
        {"tutorial table at rest", "tutorial", 2, 0, "< 0.5 % of a core"},
    };
    return all;
}

}  // namespace

int runScenario(int argc, char** argv) {
    if (argc < 6) return 2;
    std::string name = argv[2];
    long long launch = std::atoll(argv[3]);
    double settle = std::atof(argv[4]), measure = std::atof(argv[5]);
    // Must come before the game is built, so that it finds the fresh folder.
    privateDataFolder();
    // Run from the source tree by make bench: a sound driver that dumps to a file (SDL's
    // disk driver) writes beside the benchmark, in the build tree, not in the sources.
    std::string dump = (std::filesystem::path(self()).parent_path() / "sdlaudio.raw").string();
    // The final 0 keeps a value already set in the environment.
    setenv("SDL_DISKAUDIOFILE", dump.c_str(), 0);
    engine::AudioDevice sound;
    engine::GameWindow window(zibs::appInfo());
    if (!window.ok()) return 1;
    zibs::Game game;
    prepare(game, name);
    // A maximised window on a full-HD screen.
    if (name.ends_with("-wide")) window.setSize(1920, 1080);
    window.run(game.tree(), 1);
    // Includes the time spent in prepare, so a scenario that settles there reports a larger value;
    // the launch row uses "popup", which does not.
    double firstMs = static_cast<double>(monotonicNs() - launch) / 1e6;
    Probe probe{window};
    armProbe(game.tree(), probe, settle, measure);
    window.run(game.tree());
    // The divisor is the requested span, not a measured one, with a floor against division by
    // zero. 0.4 s of processor time over 20 s gives 0.02, shown as 2.00 %.
    double span = std::max(1e-9, measure);
    std::printf(
        "figure first_frame_ms %.1f\nfigure cpu_share %.4f\nfigure fps %.3f\n"
        "figure rss_mib %.1f\nfigure software %d\n",
        firstMs, (probe.cpu1 - probe.cpu0) / span,
        static_cast<double>(probe.frames1 + probe.frames0 + 1) / span, probe.rss,
        window.software() ? 1 : 0);
    return 0;
}

int printDisplayRows() {
    double seconds = measureSeconds();
    std::vector<double> launches;
    for (int i = 0; i < 4; ++i) {
        Figures f = runChild("popup", 0.1, 0.1);
        // The first launch warms the caches.
        if (i > 0 && f.count("first_frame_ms")) launches.push_back(f["first_frame_ms"]);
    }
    // With three launches of 140, 120 and 150 ms the sorted middle, index 1, is 140.
    std::sort(launches.begin(), launches.end());
    std::vector<Row> rows;
    Figures still;
    for (const Screen& s : screens()) {
        double span = s.measure > 0 ? s.measure : seconds;
        Figures f = runChild(s.scenario, s.settle, span);
        // Kept for the memory and renderer rows below, which need no run of their own.
        if (std::string(s.scenario) == "still") still = f;
        std::string figure = std::string("CPU, ") + s.figure + fmt(" (%.0f s)", span);
        std::string value = f.count("cpu_share") ? fmt("%.2f %%", 100 * f["cpu_share"]) +
                                                       fmt(", %.1f frames/s", f["fps"])
                                                 : "failed";
        rows.push_back({figure, value, s.target});
    }
    rows.push_back({"launch to first frame (warm, median of 3)",
                    launches.empty() ? "failed" : fmt("%.0f ms", launches[launches.size() / 2]),
                    "<= 150 ms"});
    rows.push_back(
        {"resident memory on the table", fmt("%.1f MiB", still["rss_mib"]), "<= 80 MiB"});
    rows.push_back({"renderer", still["software"] > 0 ? "software" : "accelerated", ""});
    printRows(rows);
    return 0;
}

void printDisplayTable() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        std::vector<Row> rows;
        for (const Screen& s : screens())
            rows.push_back({std::string("CPU, ") + s.figure, "skipped", s.target});
        printRows(rows);
        std::printf("(install xvfb and xauth to measure these under a virtual display)\n");
        return;
    }
    // The virtual screen is as large as the "-wide" windows. The executable starts itself again
    // here, and "--display-rows" leads it to printDisplayRows.
    std::string cmd =
        "xvfb-run -a -s '-screen 0 1920x1080x24' '" + self() + "' --display-rows 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) std::printf("the virtual display could not be started\n");
}

}  // namespace bench
