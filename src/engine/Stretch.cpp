#include "engine/Stretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

#if !defined(__SSE2__)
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
#endif

// The four channels of a to b by w/256 into four 16-bit lanes.
void blendAcross(std::uint32_t a, std::uint32_t b, int w, std::uint16_t* out) {
#if defined(__SSE2__)
    // Each pixel's bytes spread into 16-bit lanes in one step: the same sums as below.
    const __m128i zero = _mm_setzero_si128();
    const __m128i l = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(a)), zero);
    const __m128i r = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(b)), zero);
    const __m128i sum =
        _mm_add_epi16(_mm_mullo_epi16(l, _mm_set1_epi16(static_cast<short>(256 - w))),
                      _mm_mullo_epi16(r, _mm_set1_epi16(static_cast<short>(w))));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_srli_epi16(sum, 8));
#else
    const Wide v = lerp(widen(a), widen(b), w);
    std::memcpy(out, &v, sizeof v);
#endif
}

// out = (up * (256 - w) + down * w) / 256, lane by lane; no lane overflows 16 bits, since
// up and down are at most 255 and the weights add up to 256.
void blendRows(const std::uint16_t* __restrict up, const std::uint16_t* __restrict down, int w,
               std::uint8_t* __restrict out, std::size_t lanes) {
    const auto wb = static_cast<std::uint16_t>(w);
    const auto wa = static_cast<std::uint16_t>(256 - w);
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen lanes (four pixels) at a time: the same sums, eight multiplications apiece.
    const __m128i va = _mm_set1_epi16(static_cast<short>(wa));
    const __m128i vb = _mm_set1_epi16(static_cast<short>(wb));
    auto half = [&](std::size_t at) {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(up + at));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(down + at));
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(u, va), _mm_mullo_epi16(d, vb)), 8);
    };
    for (; i + 16 <= lanes; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(half(i), half(i + 8)));
#endif
    for (; i < lanes; ++i) out[i] = static_cast<std::uint8_t>((up[i] * wa + down[i] * wb) >> 8);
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
    // Grown, never shrunk: a smaller area does not fill the room with zeros again.
    const std::size_t need = static_cast<std::size_t>(lastRow - firstRow + 1) * lanes;
    if (acrossRows_.size() < need) acrossRows_.resize(need);
    for (int r = firstRow; r <= lastRow; ++r) {
        const std::uint32_t* in =
            source.data + static_cast<std::size_t>(inSource(r, sourceArea.y, source.h)) *
                              static_cast<std::size_t>(source.pitch);
        std::uint16_t* out = acrossRows_.data() + static_cast<std::size_t>(r - firstRow) * lanes;
        for (const Column& c : columns) {
            blendAcross(in[c.left], in[c.right], c.weight, out);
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
        blendRows(up, down, t.weight, out, lanes);
    }
}

}  // namespace engine
