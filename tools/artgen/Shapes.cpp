/*
 * Builds outlines of card suits, stars and bursts, and leaves filling and stroking to the caller.
 * The suits are fixed curves in unit coordinates, with y pointing down, which a small pen scales
 * and moves into place. Stars and bursts are polygons whose vertices alternate between an outer
 * and an inner radius.
 */
#include "Shapes.h"

namespace artgen {

namespace {

// Cubic curve in unit coordinates scaled around a centre.
struct UnitPen {
    cairo_t* cr;
    double cx;
    double cy;
    double s;
    void move(double x, double y) const { cairo_move_to(cr, cx + x * s, cy + y * s); }
    void to(double x, double y) const { cairo_line_to(cr, cx + x * s, cy + y * s); }
    void curve(double x1, double y1, double x2, double y2, double x3, double y3) const {
        cairo_curve_to(cr, cx + x1 * s, cy + y1 * s, cx + x2 * s, cy + y2 * s, cx + x3 * s,
                       cy + y3 * s);
    }
};

void heart(const UnitPen& p) {
    p.move(0, 0.47);
    p.curve(-0.2, 0.28, -0.56, 0.06, -0.56, -0.2);
    p.curve(-0.56, -0.4, -0.42, -0.5, -0.28, -0.5);
    p.curve(-0.14, -0.5, -0.04, -0.42, 0, -0.3);
    p.curve(0.04, -0.42, 0.14, -0.5, 0.28, -0.5);
    p.curve(0.42, -0.5, 0.56, -0.4, 0.56, -0.2);
    p.curve(0.56, 0.06, 0.2, 0.28, 0, 0.47);
    cairo_close_path(p.cr);
}

void diamond(const UnitPen& p) {
    p.move(0, -0.5);
    p.curve(0.12, -0.3, 0.25, -0.14, 0.4, 0);
    p.curve(0.25, 0.14, 0.12, 0.3, 0, 0.5);
    p.curve(-0.12, 0.3, -0.25, 0.14, -0.4, 0);
    p.curve(-0.25, -0.14, -0.12, -0.3, 0, -0.5);
    cairo_close_path(p.cr);
}

void stem(const UnitPen& p) {
    p.move(-0.05, 0.08);
    p.curve(-0.04, 0.3, -0.12, 0.42, -0.22, 0.5);
    p.to(0.22, 0.5);
    p.curve(0.12, 0.42, 0.04, 0.3, 0.05, 0.08);
    cairo_close_path(p.cr);
}

void spade(const UnitPen& p) {
    p.move(0, -0.5);
    p.curve(-0.16, -0.3, -0.54, -0.12, -0.54, 0.1);
    p.curve(-0.54, 0.26, -0.42, 0.34, -0.3, 0.34);
    p.curve(-0.18, 0.34, -0.08, 0.28, 0, 0.18);
    p.curve(0.08, 0.28, 0.18, 0.34, 0.3, 0.34);
    p.curve(0.42, 0.34, 0.54, 0.26, 0.54, 0.1);
    p.curve(0.54, -0.12, 0.16, -0.3, 0, -0.5);
    cairo_close_path(p.cr);
    // The stem begins at 0.08, above the notch at 0.18, so it overlaps the body instead of just
    // touching it.
    stem(p);
}

void club(const UnitPen& p) {
    const double r = 0.215;
    const double lobes[3][2] = {{0, -0.26}, {-0.25, 0.06}, {0.25, 0.06}};
    for (const auto& l : lobes) {
        // Without a new subpath, cairo_arc would first draw a line from the current point to the
        // start of the lobe.
        cairo_new_sub_path(p.cr);
        cairo_arc(p.cr, p.cx + l[0] * p.s, p.cy + l[1] * p.s, r * p.s, 0, 2 * kPi);
        cairo_close_path(p.cr);
    }
    p.move(-0.12, -0.1);
    p.to(0.12, -0.1);
    p.to(0.14, 0.12);
    p.to(-0.14, 0.12);
    cairo_close_path(p.cr);
    stem(p);
}

}  // namespace

bool isRed(Suit suit) {
    return suit == Suit::Heart || suit == Suit::Diamond;
}

void suitPath(const Canvas& c, Suit suit, double cx, double cy, double size) {
    const UnitPen p{c.cr(), cx, cy, size};
    // Only adds to the current path. A value outside the four suits adds nothing.
    switch (suit) {
        case Suit::Heart:
            heart(p);
            break;
        case Suit::Diamond:
            diamond(p);
            break;
        case Suit::Club:
            club(p);
            break;
        case Suit::Spade:
            spade(p);
            break;
    }
}

void starPath(const Canvas& c, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches are kPi / points apart: 5 points give 10 vertices at steps of 36
        // degrees. Even vertices are tips, so rotation is the angle of the first tip.
        const double a = rotation + kPi * i / points;
        pts.push_back(polar({cx, cy}, i % 2 == 0 ? outer : inner, a));
    }
    c.polygon(pts);
}

void burstPath(const Canvas& c, double cx, double cy, double outer, double inner, int points,
               unsigned seed) {
    // The same seed repeats the same burst. The angle is drawn before the radius for each vertex,
    // so changing the order or number of draws changes the shape for existing seeds.
    Rng rng(seed);
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // The shift is at most a quarter of a step either way, so neighbours stay at least half a
        // step apart and the outline does not fold over itself.
        const double a = -kPi / 2 + kPi * (i + rng.range(-0.25, 0.25)) / points;
        // A notch can reach 1.08 * inner and a tip can shrink to 0.82 * outer, so inner should
        // stay below about 0.75 * outer for the spikes to remain.
        const double r = i % 2 == 0 ? outer * rng.range(0.82, 1.0) : inner * rng.range(0.9, 1.08);
        pts.push_back(polar({cx, cy}, r, a));
    }
    c.polygon(pts);
}

}  // namespace artgen
