/*
 * Paints four full-canvas backdrops, each built from back to front: a base colour or gradient
 * first, then pattern, then trim, so the order of calls is the depth order. The helpers above the
 * painters draw one motif at a given place and set their own path before painting. Three of the
 * painters scatter things with a local Rng started from a fixed number. There the picture depends
 * on the sequence of draws, so an added or removed draw moves everything that follows it.
 */
#include "Shapes.h"
#include "Table.h"

namespace artgen {

namespace {

// Paint covers the whole current clip, not the canvas as such, which lets hazardBand use it to
// fill just its strip.
void paintAll(const Canvas& c, const Rgb& col) {
    c.source(col);
    cairo_paint(c.cr());
}

// The clip to the strip cuts the slanted stripes level at top and bottom. It also hides the outer
// half of the two edge lines, so about 2.5 of their 5 units show.
void hazardBand(const Canvas& c, double y, double h) {
    Saved s(c);
    cairo_new_path(c.cr());
    cairo_rectangle(c.cr(), 0, y, c.width(), h);
    cairo_clip(c.cr());
    paintAll(c, Rgb::hex(0xf2c024));
    // Stripes are 0.8h wide and repeat every 1.6h, so dark and light are equal: for h = 44, 35.2
    // out of every 70.4. Each leans right by h, hence the start at -h, whose top edge begins
    // exactly at x = 0.
    for (double x = -h; x < c.width() + h; x += 2 * h * 0.8) {
        cairo_new_path(c.cr());
        c.polygon({{x, y + h}, {x + h * 0.8, y + h}, {x + h * 1.8, y}, {x + h, y}});
        c.fill(Rgb::hex(0x26201c));
    }
    c.line({{0, y}, {static_cast<double>(c.width()), y}}, kInk, 5);
    c.line({{0, y + h}, {static_cast<double>(c.width()), y + h}}, kInk, 5);
}

// The radius grows evenly from 0 to size while the angle runs through 3.2 pi, about 1.6 turns. The
// turn argument only rotates the result.
void spiral(const Canvas& c, Vec2 centre, double size, double turn, const Rgb& col, double width) {
    std::vector<Vec2> pts;
    for (double t = 0; t < 3.2 * kPi; t += 0.12) {
        pts.push_back(polar(centre, size * t / (3.2 * kPi), t + turn));
    }
    cairo_new_path(c.cr());
    c.smoothOpen(pts);
    c.stroke(col, width);
}

// The star and suit branches take one more number from rng than the circle does, so changing a
// branch or its limits also changes the doodles drawn after it.
void doodle(const Canvas& c, Rng& rng, Vec2 at) {
    const Rgb ink = Rgb::hex(0xffffff, 0.55);
    const double kind = rng.next();
    const double size = rng.range(16, 28);
    cairo_new_path(c.cr());
    if (kind < 0.3) {
        starPath(c, at.x, at.y, size, size * 0.45, 5, rng.range(0, 1));
    } else if (kind < 0.7) {
        // For next() from 0 up to 1 the cast gives 0 to 3, so the suit value stays within 1 to 4.
        suitPath(c, static_cast<Suit>(1 + static_cast<int>(rng.next() * 3.99)), at.x, at.y,
                 size * 1.5);
    } else {
        c.ellipse(at.x, at.y, size * 0.7, size * 0.7);
    }
    c.stroke(ink, 4);
}

}  // namespace

void paintCafeRoom(const Canvas& c) {
    const double w = c.width(), h = c.height();
    const double rail = h * 0.58;
    paintAll(c, Rgb::hex(0xf1d49c));
    for (double x = 0; x < w; x += 64) {
        cairo_new_path(c.cr());
        cairo_rectangle(c.cr(), x, 0, 32, rail);
        c.fill(Rgb::hex(0xe8c283));
    }
    for (double x = 16; x < w; x += 64) {
        for (double y = 30; y < rail - 20; y += 60) {
            cairo_new_path(c.cr());
            // The stripes fill 0 to 32 of every 64, so x + 32 (48, 112, ...) is the middle of a
            // bare strip. The integer division numbers the columns 0, 1, 2, and odd ones drop by
            // 30, half a row.
            suitPath(c, Suit::Diamond, x + 32, y + (static_cast<int>(x) / 64 % 2) * 30.0, 14);
            c.fill(Rgb::hex(0xd9a860, 0.7));
        }
    }
    const Rgb wood = Rgb::hex(0x8a4f28);
    cairo_new_path(c.cr());
    cairo_rectangle(c.cr(), 0, rail, w, h - rail);
    c.fill(wood);
    for (double x = 10; x < w; x += 120) {
        c.shape([&] { c.roundedRect(x, rail + 40, 100, h - rail - 80, 6); },
                Style{wood.tint(0.08), 3, 0.2, 0.2, 5});
        c.shape([&] { c.roundedRect(x + 14, rail + 54, 72, h - rail - 108, 4); },
                Style{wood.shade(0.08), 2, 0, 0.15, 3});
    }
    // Starting 10 above the seam hides the join of wall and wood, and running past both sides
    // keeps the end outlines off the canvas.
    c.shape([&] { cairo_rectangle(c.cr(), -10, rail - 10, w + 20, 26); },
            Style{wood.tint(0.12), 4, 0.25, 0.3, 6});
    c.shape([&] { cairo_rectangle(c.cr(), -10, h - 22, w + 20, 40); },
            Style{wood.shade(0.2), 4, 0.2, 0.2, 5});
}

void paintBombRoom(const Canvas& c) {
    const double w = c.width(), h = c.height();
    paintAll(c, Rgb::hex(0x3a1612));
    Rng rng(5);
    const double bw = 90, bh = 40;
    for (int row = 0; row * bh < h; ++row) {
        // Odd rows start at -45, half a brick to the left, which staggers the joints and still
        // covers the left edge.
        for (double x = -(row % 2) * bw / 2; x < w; x += bw) {
            const Rgb brick = Rgb::hex(0x8a2a1c)
                                  .mix(Rgb::hex(0xb0441e), rng.next() * 0.6)
                                  .shade(rng.next() * 0.25);
            c.shape([&] { c.roundedRect(x + 4, row * bh + 4, bw - 8, bh - 8, 6); },
                    Style{brick, 2.5, 0.2, 0.18, 4});
        }
    }
    // This translucent wash tints the finished bricks. It comes before the hazard bands so that
    // they keep their full colour.
    cairo_pattern_t* glow = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.5, 0.1, 0.18);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 0.2, 0.0, 0.0, 0.15);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.45, 0.1, 0.18);
    cairo_set_source(c.cr(), glow);
    cairo_paint(c.cr());
    cairo_pattern_destroy(glow);
    hazardBand(c, 76, 44);
    hazardBand(c, h - 130, 44);
}

void paintSwirlRoom(const Canvas& c) {
    const double w = c.width(), h = c.height();
    c.verticalGradient([&] { cairo_rectangle(c.cr(), 0, 0, w, h); }, Rgb::hex(0x40205e),
                       Rgb::hex(0x2a1048), 0, h);
    Rng rng(9);
    const double step = 150;
    // Both loops run one step past the canvas, so shifted and jittered spirals still cover the
    // right and bottom edges.
    for (double y = 0; y < h + step; y += step) {
        for (double x = 0; x < w + step; x += step) {
            const Vec2 p{x + rng.range(-30, 30) + (static_cast<int>(y / step) % 2) * step / 2,
                         y + rng.range(-30, 30)};
            const bool teal = rng.next() < 0.5;
            spiral(c, p, rng.range(50, 75), rng.range(0, 2 * kPi),
                   teal ? Rgb::hex(0x2ad0c0, 0.35) : Rgb::hex(0xb070ff, 0.3), rng.range(6, 11));
        }
    }
    for (int i = 0; i < 60; ++i) {
        cairo_new_path(c.cr());
        suitPath(c, static_cast<Suit>(1 + i % 4), rng.range(0, w), rng.range(0, h),
                 rng.range(14, 24));
        c.fill(Rgb::hex(0xffffff, 0.08));
    }
}

void paintClassroom(const Canvas& c) {
    const double w = c.width(), h = c.height();
    paintAll(c, Rgb::hex(0xcfe7f7));
    for (double x = 0; x < w; x += 40) c.line({{x, 0}, {x, h}}, Rgb::hex(0xffffff, 0.55), 2);
    for (double y = 0; y < h; y += 40) c.line({{0, y}, {w, y}}, Rgb::hex(0xffffff, 0.55), 2);
    for (double y = 20; y < h; y += 200) c.line({{0, y}, {w, y}}, Rgb::hex(0x9ccbe8, 0.7), 3);
    Rng rng(3);
    // Rows lie at 60, 190, 320, which divide to 0, 1, 2; odd rows move right by 75, half the
    // column step.
    for (double y = 60; y < h; y += 130) {
        for (double x = 50; x < w; x += 150) {
            doodle(c, rng,
                   {x + rng.range(-30, 30) + (static_cast<int>(y) / 130 % 2) * 75.0,
                    y + rng.range(-20, 20)});
        }
    }
}

}  // namespace artgen
