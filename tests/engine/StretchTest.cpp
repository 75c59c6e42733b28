#include "engine/Stretch.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using engine::Pixels;
using engine::ScreenRect;
using engine::Stretch;

namespace {

struct Image {
    int w, h;
    std::vector<std::uint32_t> data;
    Image(int width, int height, std::uint32_t fill = 0)
        : w(width), h(height), data(static_cast<std::size_t>(width * height), fill) {}
    Pixels view() { return {data.data(), w, h, w}; }
    std::uint32_t& at(int x, int y) { return data[static_cast<std::size_t>(y * w + x)]; }
    // The pixels of `r` as an image of their own.
    Image cut(const ScreenRect& r) {
        Image out(r.w, r.h);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) out.at(x, y) = at(r.x + x, r.y + y);
        return out;
    }
};

Image noise(int w, int h, unsigned seed) {
    std::mt19937 gen(seed);
    Image img(w, h);
    for (auto& p : img.data) p = static_cast<std::uint32_t>(gen());
    return img;
}

// What the window shows for the whole frame stretched at once.
Image whole(const Stretch& s, Image& frame, int ww, int wh) {
    Image window(ww, wh);
    Pixels out = window.view();
    s.draw(frame.view(), {0, 0, frame.w, frame.h}, out, s.viewport());
    return window;
}

bool inside(const ScreenRect& r, int x, int y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

}  // namespace

TEST(Stretch, LetterboxesLikeTheWindowsRenderer) {
    struct Case {
        int w, h;
        ScreenRect view;
    };
    const Case cases[] = {
        {1024, 600, {0, 0, 1024, 600}},   {1920, 1080, {38, 0, 1843, 1080}},
        {1300, 700, {53, 0, 1194, 700}},  {1024, 800, {0, 100, 1024, 600}},
        {2048, 1200, {0, 0, 2048, 1200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stretch(1024, 600, c.w, c.h).viewport(), c.view) << c.w << "x" << c.h;
}

TEST(Stretch, AFlatColourStaysFlatAndAOneToOneStretchIsACopy) {
    Image flat(40, 30, 0x80402010u);
    Stretch up(40, 30, 97, 71);
    Image out = whole(up, flat, 97, 71);
    const ScreenRect v = up.viewport();
    for (int y = v.y; y < v.y + v.h; ++y)
        for (int x = v.x; x < v.x + v.w; ++x) ASSERT_EQ(out.at(x, y), 0x80402010u) << x << "," << y;

    Image frame = noise(40, 30, 3);
    Stretch same(40, 30, 40, 30);
    EXPECT_EQ(whole(same, frame, 40, 30).data, frame.data);
}

// Areas stretched one by one from only their own pixels give exactly the pixels of a
// whole stretch, and a change of the frame reaches no window pixel outside its area.
TEST(Stretch, AreasStretchedApartMeetWithoutSeamsAndCoverWhatTheyChange) {
    const int fw = 128, fh = 75, ww = 241, wh = 139;
    Stretch s(fw, fh, ww, wh);
    std::mt19937 gen(11);
    for (int round = 0; round < 40; ++round) {
        Image frame = noise(fw, fh, static_cast<unsigned>(round));
        Image before = whole(s, frame, ww, wh);
        ScreenRect area{static_cast<int>(gen() % fw), static_cast<int>(gen() % fh),
                        1 + static_cast<int>(gen() % 40), 1 + static_cast<int>(gen() % 30)};
        area = area.clippedTo({0, 0, fw, fh});
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x)
                frame.at(x, y) = static_cast<std::uint32_t>(gen());
        Image after = whole(s, frame, ww, wh);

        const ScreenRect reach = s.windowAreaOf(area);
        const ScreenRect from = s.sourceOf(reach);
        Image cutOut = frame.cut(from);
        Image window = before;
        Pixels out = window.view();
        s.draw(cutOut.view(), from, out, reach);
        for (int y = 0; y < wh; ++y)
            for (int x = 0; x < ww; ++x) {
                ASSERT_EQ(window.at(x, y), after.at(x, y))
                    << "round " << round << " at " << x << "," << y;
                if (before.at(x, y) != after.at(x, y)) {
                    ASSERT_TRUE(inside(reach, x, y)) << x << "," << y;
                }
            }
    }
}

namespace {

// One axis's sample of window pixel i, in 1/256ths of a frame pixel: (i + 1/2) * frame /
// window - 1/2, never before the first pixel, the last pixel taken whole.
std::pair<int, int> sample(int i, int frame, int window) {
    const long long at =
        std::max(0LL, (static_cast<long long>(2 * i + 1) * frame * 256) / (2LL * window) - 128);
    int first = static_cast<int>(at / 256), weight = static_cast<int>(at % 256);
    if (first >= frame - 1) return {frame - 1, 0};
    return {first, weight};
}

// A window pixel worked out on its own: each channel blended across on the two frame rows
// around it, then down between them, truncating after each step.
std::uint32_t filtered(Image& frame, int wx, int wy, int ww, int wh) {
    auto [x0, ax] = sample(wx, frame.w, ww);
    auto [y0, ay] = sample(wy, frame.h, wh);
    const int x1 = std::min(x0 + 1, frame.w - 1), y1 = std::min(y0 + 1, frame.h - 1);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto ch = [&](int x, int y) { return static_cast<int>((frame.at(x, y) >> shift) & 0xFF); };
        const int top = (ch(x0, y0) * (256 - ax) + ch(x1, y0) * ax) >> 8;
        const int bottom = (ch(x0, y1) * (256 - ax) + ch(x1, y1) * ax) >> 8;
        out |= static_cast<std::uint32_t>((top * (256 - ay) + bottom * ay) >> 8) << shift;
    }
    return out;
}

}  // namespace

// Pinned pixel by pixel against the filter worked out plainly, at sizes whose rows do and
// do not fill whole blocks of four pixels.
TEST(Stretch, EachWindowPixelIsItsFourFramePixelsBlendedAcrossThenDown) {
    struct Case {
        int fw, fh, ww, wh;
    };
    for (Case c : {Case{64, 40, 120, 75}, Case{30, 30, 73, 73}, Case{50, 30, 50, 30}}) {
        Image frame = noise(c.fw, c.fh, 7);
        Stretch s(c.fw, c.fh, c.ww, c.wh);
        ASSERT_EQ(s.viewport(), (ScreenRect{0, 0, c.ww, c.wh}));
        Image window = whole(s, frame, c.ww, c.wh);
        for (int y = 0; y < c.wh; ++y)
            for (int x = 0; x < c.ww; ++x)
                ASSERT_EQ(window.at(x, y), filtered(frame, x, y, c.ww, c.wh))
                    << c.ww << "x" << c.wh << " at " << x << "," << y;
    }
}
