/*
 * Draws the hands, cup and arm that signs show, from simple outlined shapes around the origin.
 * Later shapes cover the ends of earlier ones, so the order of the calls matters.
 */
#include "Props.h"

namespace artgen {

namespace {

Style skinStyle(const Rgb& skin) {
    return Style{skin, 3, 0.2, 0.15, 3};
}

// Here x is the finger's middle and y its top edge; it extends downward by h.
void finger(const Canvas& c, double x, double y, double w, double h, const Rgb& skin) {
    c.shape([&] { c.roundedRect(x - w / 2, y, w, h, w / 2); }, skinStyle(skin));
}

}  // namespace

void paintFinger(const Canvas& c, const Rgb& skin) {
    finger(c, 2, -30, 11, 34, skin);
    // The fist starts at -6 and hides the root of the finger, which ends at 4. The thumb comes
    // after it and lies on top.
    c.shape([&] { c.roundedRect(-16, -6, 34, 30, 11); }, skinStyle(skin));
    for (int i = 0; i < 3; ++i) c.line({{-8.0 + i * 8, 0}, {-8.0 + i * 8, 6}}, skin.shade(0.4), 2);
    finger(c, -18, 0, 10, 16, skin);
}

void paintPalm(const Canvas& c, const Rgb& skin) {
    // The outer two fingers start 6 lower than the middle ones, and the palm drawn last covers the
    // roots.
    for (int i = 0; i < 4; ++i)
        finger(c, -13 + i * 9, -30 + (i == 0 || i == 3 ? 6 : 0), 9, 30, skin);
    finger(c, -22, -4, 9, 20, skin);
    c.shape([&] { c.roundedRect(-19, -10, 38, 32, 12); }, skinStyle(skin));
}

void paintThumb(const Canvas& c, const Rgb& skin) {
    finger(c, -4, -30, 12, 30, skin);
    c.shape([&] { c.roundedRect(-16, -6, 32, 30, 10); }, skinStyle(skin));
    for (int i = 0; i < 3; ++i) c.line({{-10, 2.0 + i * 7}, {8, 2.0 + i * 7}}, skin.shade(0.4), 2);
}

void paintCup(const Canvas& c) {
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(c.cr());
        c.smoothOpen({{i * 9.0, -14}, {i * 9.0 + 5, -24}, {i * 9.0 - 3, -34}, {i * 9.0 + 3, -42}});
        c.stroke(Rgb::hex(0xffffff, 0.85), 3.5);
    }
    // A fresh path, or cairo would join the arc to a leftover point with a line.
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 19, 4, 8, -1.6, 1.6);
    c.stroke(kInk, 7);
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 19, 4, 8, -1.6, 1.6);
    c.stroke(Rgb::hex(0xf4f0e8), 3);
    c.shape([&] { c.roundedRect(-18, -10, 36, 30, 7); }, Style{Rgb::hex(0xf4f0e8), 3, 0.2, 0.2, 3});
    c.shape([&] { c.ellipse(0, -9, 16, 4); }, Style{Rgb::hex(0x6a3a1c), 2, 0, 0, 0});
    c.shape([&] { c.ellipse(0, 22, 26, 5); }, Style{Rgb::hex(0xe8e4dc), 3, 0.2, 0, 2});
}

void paintRaisedArm(const Canvas& c, const Rgb& skin, const Rgb& sleeve) {
    // Lying along the table, the hand to the right: turned up, it waves.
    {
        Saved s(c);
        cairo_translate(c.cr(), 30, 0);
        // A quarter turn points the fingers to the right. The sleeve then covers the wrist: the
        // palm begins at about x = 8 and the sleeve ends at 12.
        cairo_rotate(c.cr(), kPi / 2);
        paintPalm(c, skin);
    }
    c.shape([&] { c.roundedRect(-58, -15, 70, 30, 14); }, Style{sleeve, 3.5, 0.22, 0.18, 5});
}

}  // namespace artgen
