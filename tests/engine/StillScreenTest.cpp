#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/AnimationPlayer.h"
#include "engine/Canvas.h"
#include "engine/Control.h"
#include "engine/DrawList.h"
#include "engine/SceneTree.h"
#include "engine/Timer.h"

using namespace engine;

namespace {

// A screen driven the way the window drives it: advance to the next thing due (at most 60
// times a second), then paint what changed.
struct StillScreen {
    SceneTree tree;
    Canvas canvas{AppInfo{}};
    Control& panel = tree.root().add<Control>("Panel");
    Control& hidden = tree.root().add<Control>("Hidden");
    AnimationPlayer& pulses = tree.root().add<AnimationPlayer>("Pulses");
    long wakes = 0;

    StillScreen() {
        panel.size = {200, 100};
        panel.color = Color{200, 40, 40, 255};
        hidden.size = {50, 50};
        hidden.color = Color{40, 200, 40, 255};
        hidden.hide();
        // A pulse that loops forever on something not on the screen.
        Animation& a = pulses.animation("Pulse");
        a.length = 1;
        int bob = a.addTrack("Hidden", "position");
        a.tracks[bob].insertKey(0, Vec2{300, 300});
        a.tracks[bob].insertKey(0.5, Vec2{300, 340});
        a.tracks[bob].insertKey(1, Vec2{300, 300});
        pulses.finished.connect(pulses.lifetime(),
                                [this](const std::string& n) { pulses.play(n); });
        pulses.play("Pulse");
        EXPECT_TRUE(canvas.render(tree.root()));
    }
    // Frames drawn over `seconds` of virtual time. A change made from outside (a tap) is
    // answered on the next frame, whatever the tree asked for before it.
    long run(double seconds) {
        long before = canvas.framesDrawn();
        for (double t = 0; t < seconds;) {
            double step = std::max(t == 0 ? 0 : tree.nextWake(), 1.0 / 60);
            if (step >= Node::kNever) break;
            step = std::min(step, seconds - t + 1e-9);
            tree.advance(step);
            t += step;
            ++wakes;
            canvas.render(tree.root());
        }
        return canvas.framesDrawn() - before;
    }
};

}  // namespace

TEST(StillScreen, DrawsNothingAndWakesOnlyForWhatIsDue) {
    StillScreen s;
    EXPECT_EQ(s.run(10), 0);
    // The hidden pulse wakes the screen once a loop, not every frame.
    EXPECT_LE(s.wakes, 12);
}

TEST(StillScreen, OneChangeDrawsExactlyOneFrame) {
    StillScreen s;
    s.run(1);
    s.panel.position = {30, 40};
    EXPECT_EQ(s.run(1), 1);
    s.hidden.show();
    // Now the pulse is on the screen: it is drawn as it moves, then still again once hidden.
    EXPECT_GT(s.run(1), 30);
    s.hidden.hide();
    EXPECT_EQ(s.run(2), 1);
}

TEST(StillScreen, APausedScreenWakesForWhatRunsThroughThePause) {
    StillScreen s;
    auto& timer = s.tree.root().add<Timer>("Clock");
    timer.pauseMode = PauseMode::Process;
    timer.oneShot = true;
    int fired = 0;
    timer.timeout.connect(timer.lifetime(), [&fired] { ++fired; });
    s.tree.paused = true;
    timer.start(2);
    EXPECT_NEAR(s.tree.nextWake(), 2, 1e-9);
    s.run(3);
    EXPECT_EQ(fired, 1);
}

namespace {

// A looping glide of one property of `target` between two values, over one second.
void loop(AnimationPlayer& player, const std::string& target, const std::string& property,
          Value from, Value to) {
    Animation& a = player.animation("Loop");
    a.length = 1;
    int k = a.addTrack(target, property);
    a.tracks[k].insertKey(0, from);
    a.tracks[k].insertKey(0.5, to);
    a.tracks[k].insertKey(1, from);
    player.finished.connect(player.lifetime(), [&player](const std::string& n) { player.play(n); });
    player.play("Loop");
}

}  // namespace

TEST(StillScreen, WhatCannotBeSeenIsNotDrawnAndWakesOnlyAtItsLoopEnds) {
    struct Case {
        const char* name;
        Vec2 at;           // where the moving square stands
        bool covered;      // an opaque panel drawn over the whole screen
        const char* prop;  // what the loop changes
        Value from, to;
        bool wakesEveryFrame;
    };
    const Case cases[] = {
        {"under an opaque panel",
         {300, 300},
         true,
         "position",
         Vec2{300, 300},
         Vec2{300, 340},
         false},
        {"fading under an opaque panel",
         {300, 300},
         true,
         "modulate",
         Color{255, 255, 255, 255},
         Color{255, 255, 255, 60},
         false},
        {"recoloured off the window",
         {2000, 300},
         false,
         "modulate",
         Color{255, 255, 255, 255},
         Color{255, 255, 255, 60},
         false},
        // Moving, it may come into the window: it goes on being played frame by frame.
        {"moving off the window",
         {2000, 300},
         false,
         "position",
         Vec2{2000, 300},
         Vec2{2000, 340},
         true},
        // Faded out wholly, it may fade in again.
        {"fading in from nothing",
         {300, 300},
         false,
         "modulate",
         Color{255, 255, 255, 0},
         Color{255, 255, 255, 255},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StillScreen s;
        auto& square = s.tree.root().add<Control>("Square");
        square.size = {50, 50};
        square.color = Color{40, 40, 200, 255};
        square.position = c.at;
        if (c.covered) {
            auto& cover = s.tree.root().add<Control>("Cover");
            cover.size = {1024, 600};
            cover.color = Color{10, 10, 10, 255};
        }
        loop(s.tree.root().add<AnimationPlayer>("Player"), "Square", c.prop, c.from, c.to);
        s.canvas.render(s.tree.root());
        s.wakes = 0;
        long frames = s.run(4);
        if (c.wakesEveryFrame) {
            EXPECT_GT(s.wakes, 200);
        } else {
            EXPECT_EQ(frames, 0);
            // Once a loop for each of the two players, and the first frame.
            EXPECT_LE(s.wakes, 10);
        }
    }
}

TEST(StillScreen, AnAnimatedGroupWhoseEveryPartIsHiddenWakesNothing) {
    StillScreen s;
    auto& group = s.tree.root().add<Node>("Group");
    auto& part = group.add<Control>("Part");
    part.size = {40, 40};
    part.color = Color{200, 200, 40, 255};
    part.hide();
    loop(s.tree.root().add<AnimationPlayer>("Player"), "Group", "scale", Vec2{1, 1},
         Vec2{1.2, 1.2});
    s.canvas.render(s.tree.root());
    s.wakes = 0;
    EXPECT_EQ(s.run(4), 0);
    EXPECT_LE(s.wakes, 10);
    // Shown again, it is played and drawn as it grows, pixel by pixel.
    part.show();
    s.wakes = 0;
    long frames = s.run(1);
    EXPECT_GT(frames, 10);
    EXPECT_GE(s.wakes, frames);
}

TEST(StillScreen, ASlowBobDrawsOnlyTheFramesWhereItLandsOnOtherPixelsAndLeavesNoTrace) {
    StillScreen s;
    // Six pixels down and back over four seconds, as a header bobs.
    auto& header = s.tree.root().add<Control>("Header");
    header.size = {120, 40};
    header.color = Color{230, 200, 60, 255};
    auto& player = s.tree.root().add<AnimationPlayer>("Player");
    Animation& a = player.animation("Bob");
    a.length = 4;
    int k = a.addTrack("Header", "position");
    a.tracks[k].insertKey(0, Vec2{252, 66});
    a.tracks[k].insertKey(2, Vec2{252, 72});
    a.tracks[k].insertKey(4, Vec2{252, 66});
    player.play("Bob");
    s.canvas.render(s.tree.root());
    s.wakes = 0;
    long frames = s.run(3);
    // A new pixel row is reached only a few times a second, and the loop wakes about as
    // often: at each landing and at the keys.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 14);
    EXPECT_LE(s.wakes, frames + 3);
    // What was kept is what a whole redraw shows.
    Canvas fresh{AppInfo{}};
    fresh.render(s.tree.root());
    for (int y = 50; y < 130; ++y)
        for (int x = 240; x < 390; x += 3)
            ASSERT_EQ(s.canvas.pixel(x, y), fresh.pixel(x, y)) << x << "," << y;
}

TEST(DrawListSight, OnlyOneOpaqueUpturnedRectangleDrawnAfterItHidesACommand) {
    auto fill = [](float x, float y, float w, float h, std::uint8_t alpha) {
        DrawCommand c;
        c.dst[0] = x, c.dst[1] = y, c.dst[2] = w, c.dst[3] = h;
        c.color = Color{10, 10, 10, alpha};
        c.opaque = alpha == 255;
        c.computeBounds();
        return c;
    };
    const ScreenRect screen{0, 0, 1024, 600};
    struct Case {
        const char* name;
        DrawCommand cover;
        Sight want;
    };
    DrawCommand turned = fill(0, 0, 1024, 600, 255);
    turned.rotation = 1;
    const Case cases[] = {
        {"opaque over all", fill(0, 0, 1024, 600, 255), Sight::Covered},
        {"see-through", fill(0, 0, 1024, 600, 150), Sight::Shown},
        {"turned", turned, Sight::Shown},
        // The bounds keep a pixel of margin for the rasteriser: a cover flush with the
        // square does not hide it.
        {"flush with it", fill(100, 100, 50, 50, 255), Sight::Shown},
        {"too small to count", fill(98, 98, 54, 54, 255), Sight::Shown},
        {"past it", fill(90, 90, 70, 70, 255), Sight::Covered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList below;
        below.commands = {fill(100, 100, 50, 50, 255), c.cover};
        EXPECT_EQ(below.sight(screen)[0], c.want);
        DrawList above;
        above.commands = {c.cover, fill(100, 100, 50, 50, 255)};
        EXPECT_EQ(above.sight(screen)[1], Sight::Shown);
    }
    DrawList out;
    out.commands = {fill(-80, 10, 50, 50, 255), fill(1000, 10, 50, 50, 255)};
    EXPECT_EQ(out.sight(screen)[0], Sight::OffWindow);
    EXPECT_EQ(out.sight(screen)[1], Sight::Shown);
}

namespace {

// Where the canvas shows colour c: its first and last rows at column x, and its last
// column at row y; and the first pixel of colour mark, row by row. -1 where none shows.
struct Edges {
    int top = -1, bottom = -1, right = -1, markX = -1, markY = -1;
    bool operator==(const Edges&) const = default;
};

Edges edgesOf(const Canvas& canvas, int x, int y, Color c, Color mark) {
    Edges e;
    for (int r = 0; r < 140 && e.markX < 0; ++r)
        for (int col = 200; col < 500; ++col)
            if (canvas.pixel(col, r) == mark) {
                e.markX = col, e.markY = r;
                break;
            }
    for (int r = 0; r < kLogicalHeight; ++r)
        if (canvas.pixel(x, r) == c) {
            if (e.top < 0) e.top = r;
            e.bottom = r;
        }
    for (int col = 0; col < kLogicalWidth; ++col)
        if (canvas.pixel(col, y) == c) e.right = col;
    return e;
}

struct Landing {
    double time;
    Edges row;
};

// Where a bobbing header stands each time the screen changes, as the screen is driven
// `polled` (every 60th of a second) or woken only when the tree asks.
std::vector<Landing> landings(bool polled, const std::function<void(Animation&)>& keys,
                              double seconds) {
    StillScreen s;
    auto& header = s.tree.root().add<Control>("Header");
    header.size = {120, 40};
    header.position = {252, 4};
    header.color = Color{230, 200, 60, 255};
    // A mark inside it, off its corner: moved by both its move and its growth.
    auto& mark = header.add<Control>("Mark");
    mark.position = {70.3, 20.6};
    mark.size = {12, 8};
    mark.color = Color{20, 20, 200, 255};
    auto& player = s.tree.root().add<AnimationPlayer>("Player");
    Animation& a = player.animation("Bob");
    keys(a);
    player.play("Bob");
    std::vector<Landing> out;
    s.canvas.render(s.tree.root());
    for (double t = 0; t < seconds - 1e-9;) {
        double step = polled ? 1.0 / 60 : std::max(s.tree.nextWake(), 1.0 / 60);
        step = std::min(step, seconds - t);
        s.tree.advance(step);
        t += step;
        if (s.canvas.render(s.tree.root()))
            out.push_back({t, edgesOf(s.canvas, 300, 20, header.color, mark.color)});
    }
    return out;
}

}  // namespace

TEST(StillScreen, AMoveWokenAtItsLandingsShowsEveryRowNoLaterThanFramesEveryFrame) {
    // Down and up at a few pixels a second, on whole and half units, across the top edge
    // of the window (where positions below zero are cut towards it) and with a pause.
    struct Case {
        const char* name;
        std::function<void(Animation&)> keys;
        bool lateByAFrame = false;
    };
    auto track = [](std::vector<std::pair<double, Vec2>> at, const char* property = "position") {
        return [at, property](Animation& a) {
            a.length = at.back().first;
            int k = a.addTrack("Header", property);
            for (auto& [t, v] : at) a.tracks[k].insertKey(t, v);
        };
    };
    const Case cases[] = {
        {"bob", track({{0, {252, 66}}, {1, {252, 72}}, {2, {252, 66}}})},
        {"half units", track({{0, {252.5, 66.5}}, {1.3, {252.5, 70.25}}, {2, {252.5, 66.5}}})},
        {"top edge", track({{0, {252, 4}}, {1, {252, -4.5}}, {2, {252, 3}}})},
        {"rest", track({{0, {252, 66}}, {0.5, {252, 69}}, {1.2, {252, 69}}, {2, {252, 66}}})},
        {"pulse", track({{0, {1, 1}}, {0.5, {1.08, 1.12}}, {1, {1, 1}}, {2, {1, 1}}}, "scale"),
         true},
        // Moved and grown at once: the two add up.
        {"both",
         [](Animation& a) {
             a.length = 2;
             int k = a.addTrack("Header", "position");
             a.tracks[k].insertKey(0, Vec2{252, 4});
             a.tracks[k].insertKey(2, Vec2{262.5, 10});
             k = a.addTrack("Header", "scale");
             a.tracks[k].insertKey(0, Vec2{1, 1});
             a.tracks[k].insertKey(2, Vec2{1.1, 1.15});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Landing> every = landings(true, c.keys, 2.2);
        std::vector<Landing> woken = landings(false, c.keys, 2.2);
        ASSERT_GE(every.size(), 5u);
        // Every picture the screen drawn every frame showed, the woken one shows too, in
        // the same order, and no later than the wake's two milliseconds after a landing
        // (a frame and those when two landings fall within one frame: it then draws both,
        // the second one a frame on).
        const double late = c.lateByAFrame ? 1.0 / 60 + 0.0021 : 0.0020005;
        // Edge by edge: which edge lands first within a frame depends on when one looks.
        for (int Edges::*edge :
             {&Edges::top, &Edges::bottom, &Edges::right, &Edges::markX, &Edges::markY}) {
            std::size_t w = 0;
            for (std::size_t i = 0; i < every.size(); ++i) {
                const int value = every[i].row.*edge;
                if (i > 0 && every[i - 1].row.*edge == value) continue;
                while (w < woken.size() && woken[w].row.*edge != value) ++w;
                ASSERT_LT(w, woken.size()) << every[i].time;
                EXPECT_LE(woken[w].time, every[i].time + late) << every[i].time;
            }
        }
        EXPECT_LE(woken.size(), every.size() + every.size() / 4);
    }
}

TEST(StillScreen, AGlideThatRestsBetweenEqualKeysSleepsThroughTheRest) {
    // A pulse in scale and colour that then holds still for most of its loop.
    StillScreen s;
    auto& badge = s.tree.root().add<Control>("Badge");
    badge.size = {40, 40};
    badge.position = {500, 300};
    badge.color = Color{230, 60, 60, 255};
    auto& player = s.tree.root().add<AnimationPlayer>("Player");
    Animation& a = player.animation("Pulse");
    a.length = 2;
    int scale = a.addTrack("Badge", "scale");
    for (auto [t, v] : {std::pair{0.0, 1.0}, {0.25, 1.25}, {0.5, 1.0}, {2.0, 1.0}})
        a.tracks[scale].insertKey(t, Vec2{v, v});
    int tint = a.addTrack("Badge", "modulate");
    a.tracks[tint].insertKey(0, Color::white());
    a.tracks[tint].insertKey(0.5, Color{255, 200, 200, 255});
    a.tracks[tint].insertKey(2, Color{255, 200, 200, 255});
    player.finished.connect(player.lifetime(), [&](const std::string& n) { player.play(n); });
    player.play("Pulse");
    s.canvas.render(s.tree.root());
    s.wakes = 0;
    long frames = s.run(4);
    // Every frame of the half second it moves, once as the rest begins, then nothing.
    EXPECT_GE(frames, 2 * 25);
    EXPECT_LE(s.wakes, 2 * 33);
    // Held still: what shows is the last key's picture.
    Canvas fresh{AppInfo{}};
    s.run(1.2);
    fresh.render(s.tree.root());
    for (int y = 290; y < 360; y += 2)
        for (int x = 490; x < 560; x += 2) ASSERT_EQ(s.canvas.pixel(x, y), fresh.pixel(x, y));
}
