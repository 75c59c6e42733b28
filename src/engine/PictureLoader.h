#pragma once

// Decodes picture files side by side on a few threads, biggest first, and hands each
// surface over as soon as it is ready, so that the caller turns it into a texture while
// the others still decode. Owned by the renderer for the length of one batch.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

class PictureBatch {
  public:
    explicit PictureBatch(std::vector<std::string> files);
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;

    struct Ready {
        std::size_t index = 0;           // into the files given
        SDL_Surface* surface = nullptr;  // owned by the caller now; null if unreadable
    };
    // Waits for the next decoded picture; false once every one was handed over.
    bool next(Ready& out);

  private:
    void work();

    std::vector<std::string> files_;
    std::vector<std::size_t> order_;  // biggest file first
    std::size_t taken_ = 0, handed_ = 0;
    std::deque<Ready> done_;
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::jthread> threads_;
};

}  // namespace engine
