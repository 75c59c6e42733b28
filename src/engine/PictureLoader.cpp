#include "engine/PictureLoader.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {

namespace {

// Decoding is most of the start-up; beyond a few threads the disk and memory bus win.
constexpr unsigned kMaxThreads = 8;

}  // namespace

std::vector<SDL_Surface*> decodePictures(const std::vector<std::string>& files) {
    std::vector<SDL_Surface*> out(files.size(), nullptr);
    if (files.size() <= 1) {
        for (std::size_t i = 0; i < files.size(); ++i) out[i] = IMG_Load(files[i].c_str());
        return out;
    }
    // The decoder's own set-up is not safe to race; do it here once.
    static const int ready = IMG_Init(IMG_INIT_PNG);
    (void)ready;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++)
            out[i] = IMG_Load(files[i].c_str());
    };
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    auto count = std::min<std::size_t>({files.size(), cores, kMaxThreads});
    std::vector<std::jthread> threads;
    for (std::size_t t = 1; t < count; ++t) threads.emplace_back(work);
    work();
    return out;
}

}  // namespace engine
