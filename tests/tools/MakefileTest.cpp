// What the project's make targets build: `make run` the game alone, so that a first start
// does not wait for the tests and benchmarks; `make bench` the benchmarks.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "services/App.h"

namespace {

// The commands `make <goal>` would run, one a line, without running any of them.
std::vector<std::string> planOf(const std::string& goal) {
    const std::string source = zibs::appInfo().scenes.parent_path().string();
    const std::string command =
        "make -s -n -C '" + source + "' " + goal + " BUILD=build-plan JOBS=1 2>/dev/null";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char buffer[1024];
    std::string out;
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The build steps of a plan, with the target each names ("" for everything).
std::vector<std::string> builtTargets(const std::vector<std::string>& plan) {
    std::vector<std::string> targets;
    for (const std::string& line : plan) {
        if (line.find("cmake --build") == std::string::npos) continue;
        auto at = line.find("--target ");
        targets.push_back(at == std::string::npos ? "" : line.substr(at + 9));
    }
    return targets;
}

TEST(MakeTargets, RunBuildsTheGameAloneAndBenchItsBenchmarks) {
    struct Case {
        const char* goal;
        std::vector<std::string> built;
    };
    for (const Case& c :
         {Case{"run", {"zibs"}}, Case{"bench", {"zibs_bench"}}, Case{"test", {""}}}) {
        SCOPED_TRACE(c.goal);
        EXPECT_EQ(builtTargets(planOf(c.goal)), c.built);
    }
}

}  // namespace
