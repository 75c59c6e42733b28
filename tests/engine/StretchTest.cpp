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
