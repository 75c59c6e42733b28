/*
 * Draws a sheet of eight seated bodies and, separately, a small fan of cards. For each cell
 * paintBody takes an Outfit, lays down the torso, then lets garmentDetails pick one drawing
 * routine by garment. Those routines run inside a clip of the torso outline, so they may use
 * oversized shapes and need not follow the body's edge. Parts that must stick out above the
 * shoulders are drawn outside that clip, before or after it. Coordinates are relative to the
 * cell's centre, with y growing downwards.
 */
#include "Bodies.h"

#include "Outfit.h"
#include "Shapes.h"

namespace artgen {

namespace {

// The origin is mid-cell, so a body has 110 units to either side and 150 above and below. The
// torso, from -99 to 97 across and -86 to 142 down, fits with room for its outline.
constexpr double kBodyW = 220;
constexpr double kBodyH = 300;

// Only adds to the current path and paints nothing. The base fill, the clip and the final outline
// share it, so a change here moves all three together.
void torsoPath(const Canvas& c) {
    c.smoothClosed({{-8, -86},
                    {-40, -80},
                    {-76, -66},
                    {-96, -38},
                    {-99, 20},
                    {-92, 90},
                    {-80, 132},
                    {0, 142},
                    {80, 132},
                    {92, 70},
                    {97, 0},
                    {95, -40},
                    {78, -66},
                    {50, -80},
                    {32, -86}});
}

// Runs draw with everything outside the torso cut away. The path is reset first because leftover
// pieces would become part of the clip.
void clipped(const Canvas& c, const std::function<void()>& draw) {
    Saved s(c);
    cairo_new_path(c.cr());
    torsoPath(c);
    cairo_clip(c.cr());
    draw();
}

void poly(const Canvas& c, const std::vector<Vec2>& pts, const Rgb& fill, double line = 3) {
    c.shape([&] { c.polygon(pts); }, Style{fill, line, 0.12, 0.1, 3});
}

void dot(const Canvas& c, double x, double y, double r, const Rgb& fill) {
    c.shape([&] { c.ellipse(x, y, r, r); }, Style{fill, 2.5, 0, 0.3, 1.5});
}

// Each button sits 1.5 further right than the one above, following the turned chest. For x = 22,
// y0 = -20, step = 24, n = 4 they land at (22, -20), (23.5, 4), (25, 28) and (26.5, 52).
void buttons(const Canvas& c, double x, double y0, double step, int n, const Rgb& col) {
    for (int i = 0; i < n; ++i) dot(c, x + i * 1.5, y0 + i * step, 4.5, col);
}

// The top edge at -90 lies above the torso's top at -86, so this counts on the clip to trim it.
// The depth is the y of the V's tip, not a length.
void shirtV(const Canvas& c, const Rgb& shirt, double depth) {
    poly(c, {{-10, -90}, {36, -90}, {18, depth}}, shirt);
}

// Reaches from y = -93 to -71, past the top of the torso, so it has to be drawn outside the clip.
void neckBase(const Canvas& c, const Rgb& skin) {
    c.shape([&] { c.ellipse(12, -82, 24, 11); }, Style{skin.shade(0.15), 3, 0, 0, 0});
}

// Here too depth is the y of the lower tips. Callers draw the shirt first, because the lapels
// cover its slanted edges.
void lapels(const Canvas& c, const Rgb& col, double depth) {
    poly(c, {{-12, -86}, {-26, -40}, {-4, -30}, {16, depth}}, col);
    poly(c, {{38, -86}, {58, -42}, {34, -30}, {18, depth}}, col);
}

void chassis(const Canvas& c, const Outfit& o, bool lit) {
    c.shape([&] { c.roundedRect(-50, -50, 110, 120, 18); },
            Style{o.main.tint(0.25), 3, 0.15, 0.2, 4});
    c.shape([&] { c.roundedRect(-22, -30, 64, 40, 8); }, Style{Rgb::hex(0x1d2a3a), 3, 0, 0, 0});
    for (int i = 0; i < 3; ++i) {
        // The condition groups as (lit || i == 1): unlit, only the middle lamp has the full accent
        // colour; lit, all three do.
        const Rgb lamp = lit || i == 1 ? o.accent : o.accent.shade(0.55);
        c.shape([&] { c.ellipse(-6 + i * 16.0, -10, 6, 6); }, Style{lamp, 2.5, 0, 0.4, 2});
    }
    for (const Vec2 b : {Vec2{-40, -40}, Vec2{50, -40}, Vec2{-40, 60}, Vec2{50, 60}})
        dot(c, b.x, b.y, 4, o.main.shade(0.2));
    for (int i = 0; i < 4; ++i) c.line({{-30, 30.0 + i * 9}, {40, 30.0 + i * 9}}, kInk, 2.5);
    if (lit) {
        // Eight rays at 45 degree steps run from radius 40 to 58 around (10, -10), which is the
        // centre of the middle lamp (-6 + 16).
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            const Vec2 from = polar({10, -10}, 40, a), to = polar({10, -10}, 58, a);
            c.line({from, to}, o.accent.tint(0.3), 5);
        }
    }
}

void stars(const Canvas& c, const Rgb& col) {
    // A fixed seed places the stars identically on every call. Positions are drawn outside the
    // lambda because shape runs its path several times, and fresh numbers each time would pull
    // outline and fill apart.
    Rng rng(7);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(-80, 80), y = rng.range(-60, 130);
        c.shape([&] { starPath(c, x, y, 9, 4, 5); }, Style{col, 2, 0, 0.3, 1});
    }
}

void drawWaistcoat(const Canvas& c, const Outfit& o) {
    shirtV(c, o.accent, 60);
    poly(c, {{6, -86}, {18, -60}, {30, -86}}, o.accent.shade(0.1));
    buttons(c, 22, -20, 24, 4, Rgb::hex(0xf4c030));
}

void drawRobe(const Canvas& c, const Outfit& o) {
    // The stars come first so that the neck panel and its trim cover those falling on the chest
    // opening.
    stars(c, o.accent);
    poly(c, {{-14, -90}, {40, -90}, {20, 20}}, o.main.shade(0.35));
    c.line({{-14, -88}, {18, 18}, {40, -88}}, o.accent, 6);
}

void drawStripes(const Canvas& c, const Outfit& o) {
    for (int i = 0; i < 9; ++i) {
        // Bands 11 high every 24 leave gaps of 13 in which the base colour shows. The last starts
        // at 132 and reaches the hem.
        const double y = -60 + i * 24.0;
        cairo_new_path(c.cr());
        cairo_rectangle(c.cr(), -100, y, 200, 11);
        c.fill(o.main);
    }
    poly(c, {{-4, -86}, {32, -86}, {26, -50}, {14, -30}, {0, -50}}, Rgb::hex(0xd02a2a));
}

void drawLeather(const Canvas& c, const Outfit& o) {
    shirtV(c, Rgb::hex(0x6a6a72), 20);
    lapels(c, o.main.tint(0.12), 20);
    c.line({{22, 10}, {28, 140}}, o.accent, 3);
    for (int i = 0; i < 4; ++i) dot(c, -70 + i * 12.0, -50 + i * 2.0, 3, o.accent);
}

void drawBlazer(const Canvas& c, const Outfit& o) {
    shirtV(c, Rgb::hex(0xf8f8f8), 10);
    poly(c, {{14, -80}, {22, -80}, {26, -20}, {18, -6}, {10, -20}}, o.accent);
    lapels(c, o.main.tint(0.1), 10);
    c.shape(
        [&] {
            c.smoothClosed({{-55, -30}, {-35, -30}, {-35, -10}, {-45, 0}, {-55, -10}});
        },
        Style{Rgb::hex(0xf4c030), 2.5, 0, 0.3, 2});
    buttons(c, 30, 30, 26, 2, Rgb::hex(0xf4c030));
}

// The order matters: lapels over shirt, then belt, then buckle. The buckle spans y = 68 to 88 and
// so overlaps the belt, 70 to 86, by 2 on either side.
void drawTrench(const Canvas& c, const Outfit& o) {
    shirtV(c, Rgb::hex(0xf0ece0), -20);
    lapels(c, o.main.shade(0.12), -10);
    cairo_new_path(c.cr());
    cairo_rectangle(c.cr(), -100, 70, 200, 16);
    c.fill(o.accent);
    c.shape([&] { c.roundedRect(14, 68, 20, 20, 3); }, Style{Rgb::hex(0xd4b060), 2.5, 0, 0, 0});
    buttons(c, -6, 0, 30, 2, o.accent);
    buttons(c, 40, 0, 30, 2, o.accent);
}

void drawSpyCoat(const Canvas& c, const Outfit& o) {
    lapels(c, o.main.tint(0.1), 20);
    buttons(c, 16, 40, 28, 3, o.accent);
}

void drawShawl(const Canvas& c, const Outfit& o) {
    c.shape(
        [&] {
            c.smoothClosed({{-90, -60},
                            {-30, -90},
                            {50, -90},
                            {95, -55},
                            {70, 10},
                            {40, -5},
                            {14, 20},
                            {-20, -5},
                            {-60, 10}});
        },
        Style{o.accent, 3, 0.15, 0.15, 4});
    // The beads hang in a shallow V: the middle one (i = 3) is lowest at y = -64 + 12 = -52, and
    // the end ones (i = 0 and 6) are at -64 - 12 + 12 = -64.
    for (int i = 0; i < 7; ++i)
        dot(c, -16 + i * 6.0, -64 + std::abs(i - 3) * -4.0 + 12, 3.5, Rgb::hex(0xfaf6f0));
}

void drawSharpVest(const Canvas& c, const Outfit& o) {
    // The accent layer has no outline and shows only through the notch of the vest polygon below,
    // which dips to (16, 40). The vest's outer corners lie beyond the torso and are cut by the
    // clip.
    c.shape([&] { torsoPath(c); }, Style{o.accent, 0, 0, 0, 0});
    c.shape(
        [&] {
            c.polygon(
                {{-100, -60}, {0, -70}, {16, 40}, {36, -72}, {100, -60}, {100, 150}, {-100, 150}});
        },
        Style{o.main, 3, 0.2, 0.15, 4});
    buttons(c, 20, 60, 24, 3, Rgb::hex(0xf4c030));
    c.line({{24, 80}, {50, 96}, {60, 86}}, Rgb::hex(0xf4c030), 3);
    c.shape(
        [&] {
            // Both triangles go into one path and meet at (14, -76), so they are outlined and
            // filled as a single bow.
            c.polygon({{0, -84}, {14, -76}, {0, -68}});
            c.polygon({{28, -84}, {14, -76}, {28, -68}});
        },
        Style{kInk.tint(0.1), 2, 0, 0, 0});
}

void drawCardigan(const Canvas& c, const Outfit& o) {
    const Rgb dark = o.main.shade(0.3);
    shirtV(c, o.accent, 30);
    // Nine slightly slanted ribs from x = -80 to 80. Being translucent and drawn after the shirt,
    // they darken whatever they cross.
    for (int i = -4; i <= 4; ++i)
        c.line({{i * 20.0, -40}, {i * 20.0 + 4, 140}}, dark.alpha(0.35), 3);
    buttons(c, 20, 40, 26, 3, Rgb::hex(0x8a5a32));
}

void drawShirtTie(const Canvas& c, const Outfit& o) {
    poly(c, {{14, -80}, {24, -80}, {30, 20}, {18, 36}, {8, 20}}, o.accent);
    // The collar flaps follow the tie so that they overlap its top end.
    poly(c, {{-8, -88}, {18, -70}, {-16, -60}}, o.main.tint(0.4));
    poly(c, {{42, -88}, {20, -70}, {52, -62}}, o.main.tint(0.4));
    c.shape([&] { c.roundedRect(-60, -20, 28, 24, 3); }, Style{o.main.shade(0.08), 2.5, 0, 0, 0});
    c.line({{-50, -28}, {-50, -8}}, Rgb::hex(0xd03030), 4);
}

void drawHoodie(const Canvas& c, const Outfit& o) {
    c.shape([&] { c.roundedRect(-40, 60, 96, 60, 20); }, Style{o.main.shade(0.1), 3, 0, 0, 0});
    c.line({{4, -80}, {0, -20}}, Rgb::hex(0xf8f8f8), 3.5);
    c.line({{26, -80}, {30, -20}}, Rgb::hex(0xf8f8f8), 3.5);
    c.shape(
        [&] {
            c.polygon({{10, -10}, {-4, 20}, {10, 20}, {2, 46}, {26, 10}, {12, 10}, {22, -10}});
        },
        Style{Rgb::hex(0xf4e040), 2.5, 0, 0, 0});
}

void drawRockJacket(const Canvas& c, const Outfit& o) {
    shirtV(c, o.accent, 70);
    // The star goes between shirt and lapels, so the lapels overlap it wherever they meet.
    c.shape([&] { starPath(c, 16, 20, 14, 6, 5); }, Style{Rgb::hex(0xf8f8f8), 2.5, 0, 0, 0});
    lapels(c, o.main.tint(0.15), 60);
    for (int i = 0; i < 5; ++i) dot(c, -75 + i * 11.0, -45 + i * 1.5, 3, Rgb::hex(0xd0d0d8));
}

void drawJersey(const Canvas& c, const Outfit& o) {
    poly(c, {{-10, -88}, {36, -88}, {18, -58}}, o.accent);
    c.shape([&] { starPath(c, 14, 10, 30, 13, 5); }, Style{Rgb::hex(0xf8f8f8), 3, 0.1, 0, 2});
    cairo_new_path(c.cr());
    cairo_rectangle(c.cr(), -100, 96, 200, 14);
    c.fill(o.accent);
}

void drawTee(const Canvas& c, const Outfit& o) {
    c.shape([&] { starPath(c, 0, 10, 32, 14, 5); }, Style{o.accent, 3, 0.15, 0.2, 3});
}

// Must run inside clipped, since many of these routines draw past the torso. There is no default
// case: a garment without one here keeps the plain torso.
void garmentDetails(const Canvas& c, const Outfit& o) {
    switch (o.garment) {
        case Garment::Waistcoat:
            drawWaistcoat(c, o);
            break;
        case Garment::Robe:
            drawRobe(c, o);
            break;
        case Garment::Stripes:
            drawStripes(c, o);
            break;
        case Garment::Leather:
            drawLeather(c, o);
            break;
        case Garment::Blazer:
            drawBlazer(c, o);
            break;
        case Garment::Trench:
            drawTrench(c, o);
            break;
        case Garment::SpyCoat:
            drawSpyCoat(c, o);
            break;
        case Garment::Shawl:
            drawShawl(c, o);
            break;
        case Garment::SharpVest:
            drawSharpVest(c, o);
            break;
        case Garment::Cardigan:
            drawCardigan(c, o);
            break;
        case Garment::ShirtTie:
            drawShirtTie(c, o);
            break;
        case Garment::Hoodie:
            drawHoodie(c, o);
            break;
        case Garment::RockJacket:
            drawRockJacket(c, o);
            break;
        case Garment::Jersey:
            drawJersey(c, o);
            break;
        case Garment::Tee:
            drawTee(c, o);
            break;
        case Garment::Chassis:
            chassis(c, o, false);
            break;
        case Garment::ChassisLit:
            chassis(c, o, true);
            break;
    }
}

// The collar points rise to y = -118, far above the torso, so this runs after the clip has ended.
// Coming after neckBase, it also covers the sides of the neck.
void spyCollar(const Canvas& c, const Outfit& o) {
    c.shape(
        [&] {
            c.polygon({{-30, -66}, {-18, -118}, {10, -84}});
        },
        Style{o.main.tint(0.12), 3, 0.15, 0.1, 3});
    c.shape(
        [&] {
            c.polygon({{54, -66}, {46, -118}, {16, -84}});
        },
        Style{o.main.tint(0.05), 3, 0.15, 0.1, 3});
}

// Painted before the torso, which then hides the lower part and leaves the rest showing behind the
// shoulders.
void hood(const Canvas& c, const Outfit& o) {
    c.shape([&] { c.ellipse(-20, -80, 52, 22); }, Style{o.main.shade(0.15), 3, 0.2, 0, 4});
}

void paintBody(const Canvas& c, const Outfit& o) {
    if (o.garment == Garment::Hoodie) hood(c, o);
    // These two garments have the accent as their ground and the main colour as the pattern on
    // top; for the others it is the reverse.
    const bool light = o.garment == Garment::SharpVest || o.garment == Garment::Stripes;
    const Rgb base = light ? o.accent : o.main;
    c.shape([&] { torsoPath(c); }, Style{base, 3.5, 0.22, 0.18, 8});
    clipped(c, [&] {
        garmentDetails(c, o);
        // The far arm hangs down the back side of the torso.
        cairo_new_path(c.cr());
        // The line runs to y = 150, below the hem at 142, and the clip ends it exactly at the
        // torso's edge.
        c.smoothOpen({{-68, -52}, {-62, 20}, {-60, 150}});
        c.stroke(base.shade(0.35), 3);
    });
    // The outline is stroked again because the garment details are painted right up to the clip's
    // edge and cover the inside of the border. This line closes off their cut ends.
    cairo_new_path(c.cr());
    torsoPath(c);
    c.stroke(kInk, 3.5);
    if (o.garment != Garment::Chassis && o.garment != Garment::ChassisLit) neckBase(c, o.skin);
    if (o.garment == Garment::SpyCoat) spyCollar(c, o);
}

}  // namespace

// The frame number f chooses both the cell and the outfit. All eight cells are in one row, so the
// canvas needs 8 x 220 = 1760 units of width.
void paintBodySheet(const Canvas& c, int sheet) {
    for (int f = 0; f < 8; ++f) {
        c.inCell(f, 8, kBodyW, kBodyH, [&] { paintBody(c, outfitOf(sheet, f)); });
    }
}

void paintCardFan(const Canvas& c, double x, double y, double scale, double tilt) {
    for (int i = 0; i < 4; ++i) {
        Saved s(c);
        cairo_translate(c.cr(), x, y);
        // The four cards turn by -0.42, -0.14, 0.14 and 0.42 radians around tilt, and later cards
        // lie over earlier ones.
        cairo_rotate(c.cr(), tilt + (i - 1.5) * 0.28);
        // This shift follows the rotation, so it moves the card along its own axis. The card then
        // spans -34 to 0 times scale, which puts the pivot (x, y) at the middle of its bottom
        // edge.
        cairo_translate(c.cr(), 0, -16 * scale);
        c.shape(
            [&] { c.roundedRect(-12 * scale, -18 * scale, 24 * scale, 34 * scale, 3.5 * scale); },
            Style{Rgb::hex(0xfffcf4), 2.5, 0, 0, 0});
        // The red back is inset 3.5 times scale on each side, leaving an even pale border. The
        // outline above stays 2.5 wide whatever the scale.
        c.shape(
            [&] { c.roundedRect(-8.5 * scale, -14.5 * scale, 17 * scale, 27 * scale, 2 * scale); },
            Style{Rgb::hex(0xb8282f), 0, 0, 0.2, 2});
    }
}

}  // namespace artgen
