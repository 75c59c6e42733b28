#pragma once

// Figures that need a display: the game runs under a virtual X display (xvfb-run) in
// child processes that report their CPU, frames, start-up and memory. Used by BenchMain.

namespace bench {

// In a child: runs one screen (a scenario of the table: "menu", "popup", "deal"...) in a real
// window and prints its figures; argv after "--scenario": name, launch time, settle and measure
// seconds.
int runScenario(int argc, char** argv);
// Under the virtual display: runs every scenario and prints the table.
int printDisplayRows();
// From `make bench`: the table under xvfb-run when it is installed, else skipped rows.
void printDisplayTable();

}  // namespace bench
