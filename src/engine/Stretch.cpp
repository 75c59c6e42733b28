#include "engine/Stretch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Two channels of a pixel at once, in the bytes 0 and 2 of each half.
constexpr std::uint32_t kEven = 0x00FF00FF;

std::uint32_t mix(std::uint32_t a, std::uint32_t b, int w) {
    const auto wb = static_cast<std::uint32_t>(w), wa = 256 - wb;
    const std::uint32_t even = (((a & kEven) * wa + (b & kEven) * wb) >> 8) & kEven;
    const std::uint32_t odd = ((((a >> 8) & kEven) * wa + ((b >> 8) & kEven) * wb)) & ~kEven;
    return even | odd;
}

}  // namespace

// The letterbox of the window's renderer: the frame as wide or as high as the window
// allows, centred, its other side rounded down.
Stretch::Stretch(int frameW, int frameH, int windowW, int windowH)
    : frameW_(frameW), frameH_(frameH) {
    const float want = static_cast<float>(frameW) / static_cast<float>(frameH);
    const float real = static_cast<float>(windowW) / static_cast<float>(windowH);
    if (std::fabs(want - real) < 0.0001f) {
        view_ = {0, 0, windowW, windowH};
    } else if (want > real) {
        const float scale = static_cast<float>(windowW) / static_cast<float>(frameW);
        const int h = static_cast<int>(std::floor(static_cast<float>(frameH) * scale));
        view_ = {0, (windowH - h) / 2, windowW, h};
    } else {
        const float scale = static_cast<float>(windowH) / static_cast<float>(frameH);
        const int w = static_cast<int>(std::floor(static_cast<float>(frameW) * scale));
        view_ = {(windowW - w) / 2, 0, w, windowH};
    }
    across_ = taps(frameW, view_.w);
    down_ = taps(frameH, view_.h);
}

// Window pixel i samples the frame at (i + 1/2) * frame / window - 1/2, in 1/256ths.
std::vector<Stretch::Tap> Stretch::taps(int frame, int window) {
    std::vector<Tap> out(static_cast<std::size_t>(std::max(window, 0)));
    for (int i = 0; i < window; ++i) {
        const long long at =
            std::max(0LL, (static_cast<long long>(2 * i + 1) * frame * 256) / (2LL * window) - 128);
        Tap t{static_cast<int>(at / 256), static_cast<int>(at % 256)};
        if (t.first >= frame - 1) t = {frame - 1, 0};
        out[static_cast<std::size_t>(i)] = t;
    }
    return out;
}

ScreenRect Stretch::sourceOf(const ScreenRect& windowArea) const {
    const ScreenRect a = windowArea.clippedTo(view_);
    if (a.empty()) return {};
    auto span = [](const std::vector<Tap>& t, int from, int to, int frame) {
        const int first = t[static_cast<std::size_t>(from)].first;
        const int last = std::min(t[static_cast<std::size_t>(to - 1)].first + 1, frame - 1);
        return std::pair{first, last + 1 - first};
    };
    auto [x, w] = span(across_, a.x - view_.x, a.x + a.w - view_.x, frameW_);
    auto [y, h] = span(down_, a.y - view_.y, a.y + a.h - view_.y, frameH_);
    return {x, y, w, h};
}

ScreenRect Stretch::windowAreaOf(const ScreenRect& frameArea) const {
    const ScreenRect a = frameArea.clippedTo({0, 0, frameW_, frameH_});
    if (a.empty()) return {};
    // The window pixels whose first or second tap lies in [from, to).
    auto span = [](const std::vector<Tap>& t, int from, int to) {
        auto lo = std::lower_bound(t.begin(), t.end(), from - 1,
                                   [](const Tap& tap, int v) { return tap.first < v; });
        auto hi = std::upper_bound(t.begin(), t.end(), to - 1,
                                   [](int v, const Tap& tap) { return v < tap.first; });
        return std::pair{static_cast<int>(lo - t.begin()), static_cast<int>(hi - lo)};
    };
    auto [x, w] = span(across_, a.x, a.x + a.w);
    auto [y, h] = span(down_, a.y, a.y + a.h);
    return ScreenRect{x + view_.x, y + view_.y, w, h};
}

void Stretch::draw(const Pixels& source, const ScreenRect& sourceArea, Pixels& window,
                   const ScreenRect& windowArea) const {
    const ScreenRect a = windowArea.clippedTo(view_);
    auto at = [&](int x, int y) {
        const int sx = std::clamp(x - sourceArea.x, 0, source.w - 1);
        const int sy = std::clamp(y - sourceArea.y, 0, source.h - 1);
        return source.data[static_cast<std::size_t>(sy) * static_cast<std::size_t>(source.pitch) +
                           static_cast<std::size_t>(sx)];
    };
    for (int y = a.y; y < a.y + a.h; ++y) {
        const Tap dy = down_[static_cast<std::size_t>(y - view_.y)];
        const int y1 = std::min(dy.first + 1, frameH_ - 1);
        std::uint32_t* out =
            window.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(window.pitch);
        for (int x = a.x; x < a.x + a.w; ++x) {
            const Tap dx = across_[static_cast<std::size_t>(x - view_.x)];
            const int x1 = std::min(dx.first + 1, frameW_ - 1);
            const std::uint32_t top = mix(at(dx.first, dy.first), at(x1, dy.first), dx.weight);
            const std::uint32_t bottom = mix(at(dx.first, y1), at(x1, y1), dx.weight);
            out[x] = mix(top, bottom, dy.weight);
        }
    }
}

}  // namespace engine
