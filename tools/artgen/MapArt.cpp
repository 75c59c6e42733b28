/*
 * Draws pictures by building cairo paths and handing them to the canvas to be filled, outlined or
 * shaded. Later shapes cover earlier ones, so the order of calls is the layering and can't be
 * changed freely. Most positions come from the canvas size, while line widths and many margins are
 * fixed pixels. The trophies share one cup drawing, repeated over six cells in different metals.
 */
#include "MapArt.h"

#include <cmath>

#include "Shapes.h"

namespace artgen {

namespace {

constexpr Rgb kWood = Rgb::hex(0x9a5a2c);
constexpr Rgb kGold = Rgb::hex(0xf2c04a);

// Draws about the origin, so the caller must place it. The numbers are for a cup of size 100, and
// s scales them: the bowl starts at -40 and the base ends at 46.
void cup(const Canvas& c, const Rgb& metal, double size) {
    const double s = size / 100;
    c.shape([&] { c.roundedRect(-26 * s, 30 * s, 52 * s, 16 * s, 4 * s); },
            Style{Rgb::hex(0x5a3218), 3, 0.2, 0.2, 2});
    c.shape([&] { c.roundedRect(-8 * s, 14 * s, 16 * s, 18 * s, 3 * s); },
            Style{metal, 3, 0.2, 0.3, 2});
    // Each handle is stroked twice, ink 9 wide and then metal 5, which leaves 2 units of ink on
    // either side. The bowl comes later and hides their inner halves.
    for (int side : {-1, 1}) {
        cairo_new_path(c.cr());
        c.ellipse(side * 30 * s, -18 * s, 13 * s, 15 * s);
        c.stroke(kInk, 9 * s);
        cairo_new_path(c.cr());
        c.ellipse(side * 30 * s, -18 * s, 13 * s, 15 * s);
        c.stroke(metal, 5 * s);
    }
    c.shape(
        [&] {
            cairo_move_to(c.cr(), -32 * s, -40 * s);
            cairo_line_to(c.cr(), 32 * s, -40 * s);
            cairo_curve_to(c.cr(), 32 * s, 0, 16 * s, 16 * s, 0, 16 * s);
            cairo_curve_to(c.cr(), -16 * s, 16 * s, -32 * s, 0, -32 * s, -40 * s);
            cairo_close_path(c.cr());
        },
        Style{metal, 3.5, 0.25, 0.35, 5});
}

}  // namespace

void paintLevelTile(const Canvas& c) {
    const double w = c.width(), h = c.height();
    // The dark slab has the tile's size but lies 14 pixels lower, so a strip of it shows below the
    // wood as the tile's thickness.
    c.shape([&] { c.roundedRect(14, 26, w - 28, h - 34, 60); },
            Style{kWood.shade(0.4), 10, 0, 0, 0, kInk});
    c.shape([&] { c.roundedRect(14, 12, w - 28, h - 34, 60); },
            Style{kWood, 10, 0.18, 0.22, 14, kInk});
    c.shape([&] { c.roundedRect(44, 40, w - 88, h - 92, 40); },
            Style{Rgb::hex(0x2f8f4a), 7, 0.12, 0.15, 8, kInk});
}

void paintLock(const Canvas& c) {
    const double w = c.width(), h = c.height();
    cairo_new_path(c.cr());
    // With y growing downwards, the angles from pi to 2 pi give the upper half of the circle. Its
    // ends, at 0.42 of the height, are hidden by the body, which starts at 0.4.
    cairo_arc(c.cr(), w / 2, h * 0.42, w * 0.26, M_PI, 2 * M_PI);
    c.stroke(kInk, 14);
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), w / 2, h * 0.42, w * 0.26, M_PI, 2 * M_PI);
    c.stroke(Rgb::hex(0xb8bcc8), 7);
    c.shape([&] { c.roundedRect(w * 0.12, h * 0.4, w * 0.76, h * 0.54, 10); },
            Style{kGold, 4, 0.25, 0.3, 5});
    c.shape([&] { c.ellipse(w / 2, h * 0.62, 7, 7); }, Style{kInk, 2, 0, 0, 0});
    c.line({{w / 2, h * 0.64}, {w / 2, h * 0.78}}, kInk, 6);
}

void paintUnknown(const Canvas& c) {
    const double w = c.width(), h = c.height();
    c.shape([&] { c.ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 6); },
            Style{Rgb::hex(0x8a44d0), 4.5, 0.2, 0.25, 6});
    c.outlinedText("?", w / 2, h / 2 + 2, h * 0.6, Rgb::hex(0xffffff), 5);
}

void paintDefeat(const Canvas& c) {
    const double w = c.width(), h = c.height();
    const Rgb red = Rgb::hex(0xe0343a);
    for (int d : {-1, 1}) {
        // For d = 1 the bar runs from the top left at (0.1w, 0.1h) to (0.9w, 0.9h); for d = -1 it
        // rises from the bottom left.
        std::vector<Vec2> bar = {{w / 2 - 0.4 * w, h / 2 - d * 0.4 * h},
                                 {w / 2 + 0.4 * w, h / 2 + d * 0.4 * h}};
        c.line(bar, kInk, 34);
        c.line(bar, red, 24);
    }
}

void paintTrophies(const Canvas& c) {
    // Steps 2 to 6 reached climb from wood to silver; a won challenge is gold.
    const Rgb metals[6] = {Rgb::hex(0xb07a4a), Rgb::hex(0xc98a4a), Rgb::hex(0xcd7f32),
                           Rgb::hex(0xb8bcc8), Rgb::hex(0xdfe3ec), kGold};
    const double cw = c.width() / 6.0;
    for (int f = 0; f < 6; ++f)
        c.inCell(f, 6, cw, c.height(), [&] { cup(c, metals[f], c.height() * 0.9); });
}

void paintChallengeRoom(const Canvas& c) {
    const double w = c.width(), h = c.height();
    c.verticalGradient([&] { cairo_rectangle(c.cr(), 0, 0, w, h); }, Rgb::hex(0x3b2a55),
                       Rgb::hex(0x1d1430), 0, h);
    Rng rng(11);
    for (int i = 0; i < 60; ++i) {
        double x = rng.range(0, w), y = rng.range(70, h), r = rng.range(3, 9);
        cairo_new_path(c.cr());
        starPath(c, x, y, r, r * 0.45, 5);
        c.fill(kGold.alpha(rng.range(0.15, 0.45)));
    }
    for (int i = 0; i < 5; ++i) {
        // The beams start at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width and are 240 pixels wide at
        // the bottom. With w = 1000 they stand 200 apart, so neighbours overlap and look brighter
        // there.
        double x = w * (0.1 + 0.2 * i);
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), x, 0);
        cairo_line_to(c.cr(), x - 120, h);
        cairo_line_to(c.cr(), x + 120, h);
        cairo_close_path(c.cr());
        c.fill(Rgb::hex(0xfff0c0, 0.05));
    }
}

}  // namespace artgen
