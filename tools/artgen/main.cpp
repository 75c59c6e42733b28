// Draws every picture of the game into the folder given as the only argument.
#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Jobs.h"
#include "ListCheck.h"
#include "PartSheets.h"

namespace {

// Each job gets its own canvas, so worker threads share no drawing surface. Exceptions pass
// through to the worker, which reports them.
void runJob(const artgen::Job& job, const std::filesystem::path& folder) {
    const artgen::Canvas canvas(job.width, job.height);
    job.paint(canvas);
    canvas.writePng((folder / job.file).string());
}

}  // namespace

int main(int argc, char** argv) {
    // Tested before the count check, since this option would otherwise be taken as a folder name.
    if (argc == 2 && std::string(argv[1]) == "--where") {
        artgen::printWhereParts();
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: artgen OUTPUT_FOLDER\n";
        return 2;
    }
    const std::vector<artgen::Job> jobs = artgen::allJobs();
    // A mismatch stops here, before the folder is created or anything is drawn.
    if (!artgen::jobsMatchList(jobs, std::cerr)) return 1;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex log;
    const auto worker = [&] {
        // The atomic increment hands each index to one thread only.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                runJob(jobs[i], folder);
            } catch (const std::exception& e) {
                // One failed picture does not stop the rest; the lock keeps messages from mixing.
                const std::lock_guard<std::mutex> lock(log);
                std::cerr << "artgen: " << jobs[i].file << ": " << e.what() << '\n';
                failed = true;
            }
        }
    };
    // hardware_concurrency may return 0, which the clamp raises to 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    // Joining must come before the locals used by the workers go away.
    for (std::thread& t : threads) t.join();
    return failed ? 1 : 0;
}
