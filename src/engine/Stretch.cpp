#include "engine/Stretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// A pixel's four channels in four 16-bit lanes, in the order of its bytes, so that one
// multiplication weighs them all and the lanes read back as 16-bit channels.
using Wide = std::uint64_t;
constexpr Wide kLanes = 0x00FF00FF00FF00FFULL;

Wide widen(std::uint32_t p) {
    const Wide w = p;
    return (w & 0xFFu) | ((w & 0xFF00u) << 8) | ((w & 0xFF0000u) << 16) | ((w & 0xFF000000u) << 24);
}

// a to b by w/256, channel by channel: no lane overflows, 255 x 256 < 2^16.
Wide lerp(Wide a, Wide b, int w) {
    const auto wb = static_cast<Wide>(w);
    return ((a * (256 - wb) + b * wb) >> 8) & kLanes;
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

// Filtered in two passes: each frame row the area needs is stretched across once, then
// each window row is blended from the two stretched rows above and below it.
void Stretch::draw(const Pixels& source, const ScreenRect& sourceArea, Pixels& window,
                   const ScreenRect& windowArea) const {
    const ScreenRect a = windowArea.clippedTo(view_);
    if (a.empty() || source.w <= 0 || source.h <= 0) return;
    auto inSource = [](int frame, int origin, int size) {
        return std::clamp(frame - origin, 0, size - 1);
    };
    struct Column {
        int left, right, weight;  // offsets into a row of `source`
    };
    std::vector<Column> columns(static_cast<std::size_t>(a.w));
    for (int x = 0; x < a.w; ++x) {
        const Tap t = across_[static_cast<std::size_t>(a.x + x - view_.x)];
        columns[static_cast<std::size_t>(x)] = {
            inSource(t.first, sourceArea.x, source.w),
            inSource(std::min(t.first + 1, frameW_ - 1), sourceArea.x, source.w), t.weight};
    }
    const int firstRow = down_[static_cast<std::size_t>(a.y - view_.y)].first;
    const int lastRow =
        std::min(down_[static_cast<std::size_t>(a.y + a.h - 1 - view_.y)].first + 1, frameH_ - 1);
    const auto lanes = static_cast<std::size_t>(a.w) * 4;
    acrossRows_.resize(static_cast<std::size_t>(lastRow - firstRow + 1) * lanes);
    for (int r = firstRow; r <= lastRow; ++r) {
        const std::uint32_t* in =
            source.data + static_cast<std::size_t>(inSource(r, sourceArea.y, source.h)) *
                              static_cast<std::size_t>(source.pitch);
        std::uint16_t* out = acrossRows_.data() + static_cast<std::size_t>(r - firstRow) * lanes;
        for (const Column& c : columns) {
            const Wide v = lerp(widen(in[c.left]), widen(in[c.right]), c.weight);
            std::memcpy(out, &v, sizeof v);
            out += 4;
        }
    }
    for (int y = a.y; y < a.y + a.h; ++y) {
        const Tap t = down_[static_cast<std::size_t>(y - view_.y)];
        const std::uint16_t* __restrict up =
            acrossRows_.data() + static_cast<std::size_t>(t.first - firstRow) * lanes;
        const std::uint16_t* __restrict down =
            acrossRows_.data() +
            static_cast<std::size_t>(std::min(t.first + 1, frameH_ - 1) - firstRow) * lanes;
        auto* __restrict out = reinterpret_cast<std::uint8_t*>(
            window.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(window.pitch) +
            static_cast<std::size_t>(a.x));
        const auto wb = static_cast<std::uint16_t>(t.weight);
        const auto wa = static_cast<std::uint16_t>(256 - t.weight);
        for (std::size_t i = 0; i < lanes; ++i)
            out[i] = static_cast<std::uint8_t>((up[i] * wa + down[i] * wb) >> 8);
    }
}

}  // namespace engine
