/*
 * Paints an oval table top and a chair by stacking shapes from back to front, so later layers hide
 * parts of earlier ones. The table's wood, grain, felt and trim lines all use one outline, inset
 * by different amounts. Coordinates are fixed numbers, so neither picture follows the canvas size.
 */
#include "Table.h"

namespace artgen {

namespace {

constexpr Rgb kWood = Rgb::hex(0xa3622f);
constexpr Rgb kFelt = Rgb::hex(0x2f8f4e);

// Only adds the path; the caller clears, clips, fills or strokes it. A radius of half the height
// makes both ends half circles, which needs w to be at least h.
void stadium(const Canvas& c, double x, double y, double w, double h) {
    c.roundedRect(x, y, w, h, h / 2);
}

void felt(const Canvas& c, double x, double y, double w, double h) {
    Saved s(c);
    cairo_new_path(c.cr());
    stadium(c, x, y, w, h);
    cairo_clip(c.cr());
    cairo_pattern_t* g =
        cairo_pattern_create_radial(x + w / 2, y + h * 0.45, 40, x + w / 2, y + h * 0.45, w * 0.55);
    const Rgb in = kFelt.tint(0.12), out = kFelt.shade(0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
    cairo_set_source(c.cr(), g);
    cairo_paint(c.cr());
    cairo_pattern_destroy(g);
    // A fixed seed starts the same speckle sequence on each call.
    Rng rng(11);
    for (int i = 0; i < 2600; ++i) {
        cairo_new_path(c.cr());
        c.ellipse(x + rng.next() * w, y + rng.next() * h, 1.1, 1.1);
        c.fill(rng.next() < 0.5 ? Rgb::hex(0xffffff, 0.05) : Rgb::hex(0x000000, 0.06));
    }
    // The inner shadow under the rim.
    cairo_new_path(c.cr());
    // The clip is still active and keeps this stroke off the wood. The stroke reaches 11 inside
    // its path, so about 1 pixel shows at the top, 5 at the sides and 11 at the bottom.
    stadium(c, x - 6, y - 10, w + 12, h + 10);
    c.stroke(Rgb::hex(0x0a2a14, 0.35), 22);
}

void grain(const Canvas& c, double x, double y, double w, double h, double inset) {
    for (int i = 1; i < 4; ++i) {
        cairo_new_path(c.cr());
        // An inset of 24 gives lines at 6, 12 and 18; taking 2 * d off both sizes keeps them
        // centred.
        const double d = inset * i / 4.0;
        stadium(c, x + d, y + d, w - 2 * d, h - 2 * d);
        c.stroke(kWood.shade(0.25).alpha(0.35), 1.6);
    }
}

}  // namespace

void paintTable(const Canvas& c) {
    const double x = 6, y = 6, w = 928, h = 290;
    // Front edge of the top, seen below the rim.
    c.shape([&] { stadium(c, x, y + 24, w, h); }, Style{kWood.shade(0.3), 4, 0.2, 0, 6});
    c.shape([&] { stadium(c, x, y, w, h); }, Style{kWood, 4, 0.18, 0.25, 6});
    grain(c, x + 4, y + 4, w - 8, h - 8, 24);
    const double r = 30;
    felt(c, x + r, y + r, w - 2 * r, h - 2 * r);
    cairo_new_path(c.cr());
    stadium(c, x + r, y + r, w - 2 * r, h - 2 * r);
    c.stroke(kInk, 3.5);
    cairo_new_path(c.cr());
    stadium(c, x + r + 16, y + r + 16, w - 2 * r - 32, h - 2 * r - 32);
    c.stroke(Rgb::hex(0xf2d27a, 0.45), 2.5);
}

void paintChair(const Canvas& c) {
    const Rgb wood = kWood.shade(0.08);
    const Rgb velvet = Rgb::hex(0xb0283a);
    // The posts span 14 to 44 and 176 to 206, mirrored about x = 110. The cushion spans 36 to 184
    // and is painted later to cover their inner edges.
    for (double px : {14.0, 176.0}) {
        c.shape([&] { c.roundedRect(px, 28, 30, 170, 10); }, Style{wood, 3.5, 0.22, 0.2, 5});
    }
    c.shape([&] { c.roundedRect(36, 44, 148, 150, 26); }, Style{velvet, 3.5, 0.25, 0.2, 8});
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Even rows put buttons at 60, 100 and 140; the odd row shifts by 20 to 80, 120 and
            // 160.
            const double bx = 70 + col * 40.0 + (row % 2) * 20.0 - 10, by = 80 + row * 40.0;
            if (bx > 160) continue;
            c.shape([&] { c.ellipse(bx, by, 4.5, 4.5); }, Style{velvet.shade(0.35), 2, 0, 0.3, 1});
        }
    }
    c.shape(
        [&] {
            c.smoothClosed({{6, 30},
                            {50, 10},
                            {110, 4},
                            {170, 10},
                            {214, 30},
                            {210, 52},
                            {110, 40},
                            {10, 52}});
        },
        Style{wood, 3.5, 0.22, 0.25, 5});
    cairo_new_path(c.cr());
    c.smoothOpen({{30, 28}, {110, 18}, {190, 28}});
    c.stroke(wood.tint(0.3), 3);
}

}  // namespace artgen
