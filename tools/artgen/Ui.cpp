/*
 * Paints interface pieces such as buttons, popups, bars and counters, without any text. Raised
 * pieces are a darker base with a brighter face drawn higher over it, so a strip of the base shows
 * below as thickness. Highlights, grain and shading go on afterwards, clipped where they would
 * spill over a rounded edge. Some painters follow the canvas size while others use fixed
 * coordinates, so check which before changing a picture's dimensions.
 */
#include "Ui.h"

#include "Shapes.h"

namespace artgen {

namespace {

constexpr Rgb kWoodUi = Rgb::hex(0x9a5a2c);

// Clips to the given shape, then fills a pale band across its upper part. For h = 60 the band
// starts 4.8 below the top and is 22.8 high; its radius of 0.19 h is half that height, so its ends
// are round.
void gloss(const Canvas& c, double x, double y, double w, double h, double r) {
    Saved s(c);
    cairo_new_path(c.cr());
    c.roundedRect(x, y, w, h, r);
    cairo_clip(c.cr());
    cairo_new_path(c.cr());
    c.roundedRect(x + r * 0.35, y + h * 0.08, w - r * 0.7, h * 0.38, h * 0.19);
    c.fill(Rgb::hex(0xffffff, 0.32));
}

// Draws one line per 7 units of height: 48 gives 6 lines, and less than 7 gives none. No clip is
// set here and a control point can lie 4 outside the area, so a caller with rounded corners must
// clip first.
void woodGrain(const Canvas& c, double x, double y, double w, double h, unsigned seed) {
    Rng rng(seed);
    Saved s(c);
    for (int i = 0; i < static_cast<int>(h / 7); ++i) {
        const double yy = y + rng.range(0, h);
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), x, yy);
        cairo_curve_to(c.cr(), x + w * 0.3, yy + rng.range(-4, 4), x + w * 0.7,
                       yy + rng.range(-4, 4), x + w, yy);
        c.stroke(kWoodUi.shade(0.3).alpha(0.25), rng.range(1, 2.5));
    }
}

}  // namespace

void paintButton(const Canvas& c, const Rgb& colour) {
    const double w = c.width(), h = c.height();
    const double r = (h - 14) / 2;
    // The base ends at h - 4 and the face at h - 12, leaving 8 pixels of base visible below.
    c.shape([&] { c.roundedRect(5, 9, w - 10, h - 13, r); },
            Style{colour.shade(0.35), 3.5, 0, 0, 0});
    c.shape([&] { c.roundedRect(5, 4, w - 10, h - 16, r); }, Style{colour, 3.5, 0.15, 0.2, 5});
    gloss(c, 5, 4, w - 10, h - 16, r);
}

void paintSelect(const Canvas& c) {
    const double w = c.width(), h = c.height();
    // Widths run 14, 11.5, 9 and 6.5. The faint strokes add up where they overlap, from 0.16
    // opacity at the outside to about 0.5 beside the solid line, which makes a glow that fades
    // outward.
    for (int i = 4; i >= 1; --i) {
        cairo_new_path(c.cr());
        c.roundedRect(6, 6, w - 12, h - 12, 14);
        c.stroke(Rgb::hex(0xffe04a, 0.16), 4.0 + i * 2.5);
    }
    cairo_new_path(c.cr());
    c.roundedRect(6, 6, w - 12, h - 12, 14);
    c.stroke(Rgb::hex(0xffd21f), 5);
    cairo_new_path(c.cr());
    c.roundedRect(6, 6, w - 12, h - 12, 14);
    c.stroke(Rgb::hex(0xfff6b0), 1.8);
}

void paintBubble(const Canvas& c) {
    const auto path = [&] {
        c.roundedRect(8, 8, 244, 104, 34);
        // The tail starts at y = 100, 12 above the body's lower edge, so the two overlap. Its tip
        // at (14, 143) sets the height the canvas needs.
        cairo_move_to(c.cr(), 86, 100);
        cairo_curve_to(c.cr(), 70, 124, 44, 140, 14, 143);
        cairo_curve_to(c.cr(), 30, 134, 40, 120, 44, 100);
        cairo_close_path(c.cr());
    };
    c.shape(path, Style{Rgb::hex(0xffffff), 4, 0.1, 0, 5});
}

void paintPopup(const Canvas& c) {
    const double w = c.width(), h = c.height();
    c.shape([&] { c.roundedRect(6, 10, w - 12, h - 14, 34); },
            Style{kWoodUi.shade(0.35), 4, 0, 0, 0});
    c.shape([&] { c.roundedRect(6, 4, w - 12, h - 14, 34); }, Style{kWoodUi, 4, 0.2, 0.25, 7});
    {
        // The block ends the clip before the inner panel and the corner studs are drawn.
        Saved s(c);
        cairo_new_path(c.cr());
        c.roundedRect(6, 4, w - 12, h - 14, 34);
        cairo_clip(c.cr());
        woodGrain(c, 6, 4, w - 12, h - 14, 4);
    }
    const double m = 30;
    c.shape([&] { c.roundedRect(m, m - 4, w - 2 * m, h - 2 * m - 6, 20); },
            Style{Rgb::hex(0xfbf0d4), 3.5, 0, 0, 0});
    {
        Saved s(c);
        cairo_new_path(c.cr());
        c.roundedRect(m, m - 4, w - 2 * m, h - 2 * m - 6, 20);
        cairo_clip(c.cr());
        cairo_new_path(c.cr());
        // This path lies 10 outside the panel and the stroke reaches 11 inward, so the clip leaves
        // only a thin shaded edge.
        c.roundedRect(m - 10, m - 14, w - 2 * m + 20, h - 2 * m + 14, 26);
        c.stroke(Rgb::hex(0xc8a46a, 0.35), 22);
        Rng rng(2);
        for (int i = 0; i < 1500; ++i) {
            cairo_new_path(c.cr());
            // Specks can fall as low as h - 30 while the panel ends at h - 40; the clip removes
            // the excess.
            c.ellipse(rng.range(m, w - m), rng.range(m, h - m), 1.2, 1.2);
            c.fill(Rgb::hex(0xa07840, 0.08));
        }
    }
    // The lower studs sit at h - 24 because the face ends at h - 10, above the visible base.
    for (const Vec2 p : {Vec2{18, 16}, Vec2{w - 18, 16}, Vec2{18, h - 24}, Vec2{w - 18, h - 24}}) {
        c.shape([&] { c.ellipse(p.x, p.y, 7, 7); }, Style{Rgb::hex(0xf2c04a), 2.5, 0.2, 0.35, 2});
    }
}

void paintHeader(const Canvas& c) {
    const Rgb red = Rgb::hex(0xd0343a);
    for (int side = -1; side <= 1; side += 2) {
        Saved s(c);
        // Maps x to width - x, so one set of points draws both ribbon ends. The saved state is
        // restored after each pass, so the band below is not mirrored.
        if (side > 0) {
            cairo_translate(c.cr(), c.width(), 0);
            cairo_scale(c.cr(), -1, 1);
        }
        c.shape(
            [&] {
                c.polygon({{6, 26}, {80, 26}, {80, 82}, {6, 82}, {28, 54}});
            },
            Style{red.shade(0.25), 3.5, 0.15, 0, 4});
        c.shape(
            [&] {
                // The fold hangs from y = 66, exactly where the band's lower edge falls (8 + 58).
                // The band is painted last and hides the inner part of the ribbon ends.
                c.polygon({{60, 66}, {80, 82}, {80, 66}});
            },
            Style{red.shade(0.5), 3, 0, 0, 0});
    }
    c.shape([&] { c.roundedRect(60, 8, c.width() - 120, 58, 8); }, Style{red, 3.5, 0.2, 0.25, 6});
    c.line({{72, 16}, {c.width() - 72.0, 16}}, Rgb::hex(0xffffff, 0.35), 3);
    c.line({{72, 58}, {c.width() - 72.0, 58}}, red.shade(0.3), 2);
}

void paintArrow(const Canvas& c) {
    const Rgb blue = Rgb::hex(0x2f8ae0);
    // Fixed coordinates centred on x = 45 suit a canvas 90 wide; paintLeftArrow mirrors this
    // picture about the canvas width and relies on that centring.
    c.shape([&] { c.ellipse(45, 48, 38, 38); }, Style{blue.shade(0.35), 3.5, 0, 0, 0});
    c.shape([&] { c.ellipse(45, 43, 38, 38); }, Style{blue, 3.5, 0.15, 0.2, 5});
    gloss(c, 10, 6, 70, 74, 35);
    c.shape(
        [&] {
            c.polygon({{26, 33}, {46, 33}, {46, 20}, {68, 43}, {46, 66}, {46, 53}, {26, 53}});
        },
        Style{Rgb::hex(0xffffff), 3.5, 0.1, 0, 3});
}

void paintTopMenu(const Canvas& c) {
    const double w = c.width();
    // The shadow fades from 0.45 at y = 48 to nothing at y = 64. It is painted first so that the
    // bar, which reaches y = 50, covers its upper edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 48, 0, 64);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_rectangle(c.cr(), 0, 48, w, 16);
    cairo_set_source(c.cr(), g);
    cairo_fill(c.cr());
    cairo_pattern_destroy(g);
    cairo_new_path(c.cr());
    cairo_rectangle(c.cr(), 0, 0, w, 50);
    c.fill(kWoodUi);
    woodGrain(c, 0, 0, w, 48, 8);
    c.line({{0, 5}, {w, 5}}, kWoodUi.tint(0.3), 3);
    c.line({{0, 50}, {w, 50}}, kInk, 4);
    // Starting half a step in keeps the margins even: a width of 1024 gets studs at 128, 384, 640
    // and 896.
    for (double x = 128; x < w; x += 256) {
        c.shape([&] { c.ellipse(x, 25, 4, 4); }, Style{Rgb::hex(0xf2c04a), 2, 0, 0.35, 1});
    }
}

void paintLives(const Canvas& c) {
    c.shape([&] { c.roundedRect(18, 10, 86, 38, 19); }, Style{Rgb::hex(0xfbeedd), 3.5, 0.12, 0, 3});
    c.shape([&] { suitPath(c, Suit::Heart, 28, 28, 50); },
            Style{Rgb::hex(0xe83a4a), 3.5, 0.25, 0.35, 4});
}

void paintCounter(const Canvas& c) {
    const double w = c.width(), h = c.height();
    // Each radius is half its own shape's height, so both outlines keep round ends at any height.
    c.shape([&] { c.roundedRect(4, 4, w - 8, h - 8, (h - 8) / 2); },
            Style{Rgb::hex(0x5a3218), 3.5, 0, 0.15, 3});
    c.shape([&] { c.roundedRect(11, 10, w - 22, h - 20, (h - 20) / 2); },
            Style{Rgb::hex(0x2e1a10), 2.5, 0, 0, 0});
    cairo_new_path(c.cr());
    c.roundedRect(14, h - 16, w - 28, 3, 1.5);
    c.fill(Rgb::hex(0xffffff, 0.12));
}

}  // namespace artgen
