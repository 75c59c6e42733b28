#include "engine/PictureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace engine {

namespace {

// Decoding is most of the start-up; beyond a few threads the disk and memory bus win.
constexpr unsigned kMaxThreads = 8;

std::uintmax_t sizeOf(const std::string& file) {
    std::error_code ec;
    auto n = std::filesystem::file_size(file, ec);
    return ec ? 0 : n;
}

}  // namespace

PictureBatch::PictureBatch(std::vector<std::string> files) : files_(std::move(files)) {
    // The decoder's own set-up is not safe to race; do it here once.
    static const int ready = IMG_Init(IMG_INIT_PNG);
    (void)ready;
    order_.resize(files_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::vector<std::uintmax_t> sizes;
    for (auto& f : files_) sizes.push_back(sizeOf(f));
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    auto count = std::min<std::size_t>({files_.size(), cores, kMaxThreads});
    for (std::size_t t = 0; t < count; ++t) threads_.emplace_back([this] { work(); });
}

PictureBatch::~PictureBatch() {
    threads_.clear();  // joins
    for (auto& r : done_)
        if (r.surface) SDL_FreeSurface(r.surface);
}

void PictureBatch::work() {
    for (;;) {
        std::size_t i;
        {
            std::lock_guard lock(m_);
            if (taken_ >= order_.size()) return;
            i = order_[taken_++];
        }
        SDL_Surface* s = IMG_Load(files_[i].c_str());
        std::lock_guard lock(m_);
        done_.push_back({i, s});
        cv_.notify_one();
    }
}

bool PictureBatch::next(Ready& out) {
    std::unique_lock lock(m_);
    if (handed_ >= files_.size()) return false;
    cv_.wait(lock, [this] { return !done_.empty(); });
    out = done_.front();
    done_.pop_front();
    ++handed_;
    return true;
}

}  // namespace engine
