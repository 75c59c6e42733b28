#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "DisplayBench.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--scenario") == 0) return bench::runScenario(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--display-rows") == 0) return bench::printDisplayRows();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The display figures would only repeat themselves for a filtered run (read before the
    // library takes its own flags out of the arguments).
    bool filtered = false;
    for (int i = 1; i < argc; ++i) filtered |= std::strncmp(argv[i], "--benchmark_filter", 18) == 0;
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    if (!filtered) bench::printDisplayTable();
    return 0;
}
