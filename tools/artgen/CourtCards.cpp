/*
 * Draws the king, queen and jack as busts inside a round medallion, and the joker's face with its
 * horned cap. Every figure is built back to front from simple shapes, so the order of calls
 * decides what covers what. The three court figures share the robe, head and face helpers and add
 * their own hair, beard and headgear between or after them. Coordinates are relative to the card
 * centre, with y growing downward.
 */
#include "Cards.h"

namespace artgen {

namespace {

constexpr Rgb kSkin = Rgb::hex(0xf7c9a0);
constexpr Rgb kGold = Rgb::hex(0xf3b93a);

// Red suits match suitColour, but the black suits get blue cloth, so the dark ink outlines still
// show against it.
Rgb robeColour(Suit suit) {
    return isRed(suit) ? Rgb::hex(0xd8263a) : Rgb::hex(0x2b4aa0);
}

void faceDetails(const Canvas& c, bool lashes) {
    // Multiplying x by side mirrors the eye and makes the lash point outward: it runs from 7.5 to
    // 10.5 on the right and from -7.5 to -10.5 on the left.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(c.cr());
        c.ellipse(6.0 * side, -6, 2.2, 2.8);
        c.fill(kInk);
        if (lashes)
            c.line({{6.0 * side + 1.5 * side, -9}, {6.0 * side + 4.5 * side, -11}}, kInk, 1.6);
    }
    cairo_new_path(c.cr());
    c.ellipse(-9, 1, 3, 2);
    c.ellipse(9, 1, 3, 2);
    c.fill(Rgb::hex(0xf08a8a, 0.7));
    cairo_new_path(c.cr());
    // With y pointing down, angles from just above 0 to just below pi trace the lower half of the
    // circle, so the arc is a smile.
    cairo_arc(c.cr(), 0, 1, 5.5, 0.3, kPi - 0.3);
    c.stroke(kInk, 2);
}

void robe(const Canvas& c, Suit suit) {
    c.shape([&] { c.ellipse(0, 44, 34, 28); }, Style{robeColour(suit), 3, 0.25, 0.2, 4});
    c.shape(
        [&] {
            c.polygon({{-12, 17}, {12, 17}, {0, 34}});
        },
        Style{Rgb::hex(0xfff4dc), 2.5, 0, 0, 0});
    c.shape([&] { suitPath(c, suit, 0, 42, 12); }, Style{kGold, 2, 0, 0, 0});
}

void head(const Canvas& c) {
    c.shape([&] { c.ellipse(0, -4, 15, 17); }, Style{kSkin, 3, 0.15, 0.2, 3});
}

void king(const Canvas& c, Suit suit) {
    robe(c, suit);
    head(c);
    // The beard goes on before the face details, because the mouth reaches down to about y = 6.5,
    // where the beard begins.
    c.shape(
        [&] {
            c.smoothClosed({{-13, 2}, {0, 8}, {13, 2}, {12, 14}, {0, 22}, {-12, 14}});
        },
        Style{Rgb::hex(0xf4f0ea), 2.5, 0.15, 0, 2});
    faceDetails(c, false);
    c.shape(
        [&] {
            c.polygon(
                {{-15, -16}, {-17, -36}, {-8, -26}, {0, -40}, {8, -26}, {17, -36}, {15, -16}});
        },
        Style{kGold, 2.5, 0.2, 0.3, 3});
    cairo_new_path(c.cr());
    c.ellipse(0, -22, 3, 3);
    c.fill(robeColour(suit));
}

void queen(const Canvas& c, Suit suit) {
    const Rgb hair = isRed(suit) ? Rgb::hex(0x7a3b1c) : Rgb::hex(0xe8b54a);
    // Drawn before the robe and head so that the long hair falls behind them; the fringe further
    // down is a separate shape over the forehead.
    c.shape(
        [&] {
            c.smoothClosed({{-20, -8},
                            {-14, -24},
                            {0, -26},
                            {14, -24},
                            {20, -8},
                            {22, 22},
                            {0, 14},
                            {-22, 22}});
        },
        Style{hair, 3, 0.2, 0.2, 3});
    robe(c, suit);
    head(c);
    c.shape(
        [&] {
            // Cairo closes an open path when it fills it, so this still gives a solid fringe.
            c.smoothOpen({{-15, -6}, {-8, -18}, {6, -20}, {15, -8}, {0, -14}});
        },
        Style{hair, 2, 0, 0, 0});
    faceDetails(c, true);
    c.shape(
        [&] {
            c.polygon({{-10, -20}, {-7, -30}, {-3, -24}, {0, -33}, {3, -24}, {7, -30}, {10, -20}});
        },
        Style{kGold, 2.2, 0.15, 0.3, 2});
}

void jack(const Canvas& c, Suit suit) {
    robe(c, suit);
    head(c);
    const Rgb hair = isRed(suit) ? Rgb::hex(0xc26a2a) : Rgb::hex(0x4a3020);
    c.shape(
        [&] {
            c.smoothClosed(
                {{-16, -6}, {-14, -18}, {0, -22}, {14, -18}, {16, -6}, {8, -14}, {-8, -14}});
        },
        Style{hair, 2.5, 0, 0, 0});
    faceDetails(c, false);
    // The cap comes after the hair and covers its top, and the feather comes last so that it lies
    // over the cap.
    c.shape(
        [&] {
            c.smoothClosed({{-20, -17}, {-10, -30}, {10, -31}, {22, -20}, {0, -15}});
        },
        Style{robeColour(suit).shade(0.15), 2.5, 0.2, 0.25, 3});
    c.shape(
        [&] {
            c.smoothClosed({{8, -26}, {22, -42}, {30, -44}, {22, -34}, {12, -24}});
        },
        Style{kGold, 2, 0, 0.3, 2});
}

}  // namespace

void paintCourt(const Canvas& c, int value, Suit suit) {
    constexpr double r = 37;
    c.shape([&] { c.ellipse(0, 0, r, r); }, Style{suitColour(suit).tint(0.86), 3, 0, 0, 0});
    {
        // Limits the clip and the shift to the figure, so the ring below is drawn whole and
        // centred.
        Saved s(c);
        cairo_new_path(c.cr());
        // The clip radius is 36, while the ring is 3 wide around radius 37 and so covers 35.5 to
        // 38.5, hiding the cut edge of the robe.
        c.ellipse(0, 0, r - 1, r - 1);
        cairo_clip(c.cr());
        // Moves the figure down so that the middle point of the king's crown, at y = -40, lands at
        // -36, just on the clip's edge.
        cairo_translate(c.cr(), 0, 4);
        // Any value other than 11, 12 or 13 leaves an empty medallion.
        if (value == 11) jack(c, suit);
        if (value == 12) queen(c, suit);
        if (value == 13) king(c, suit);
    }
    cairo_new_path(c.cr());
    c.ellipse(0, 0, r, r);
    c.stroke(kInk, 3);
}

void paintJokerFace(const Canvas& c) {
    const Rgb horns[] = {Rgb::hex(0xe0322f), Rgb::hex(0x8a3fc8), Rgb::hex(0x2aa84a)};
    const Vec2 tips[] = {{-50, -46}, {0, -66}, {50, -46}};
    // Each horn is 24 wide at its base, so roots at -36, -12 and 12 join into one cap from -36 to
    // 36. Horns, tips and roots are matched by index.
    const Vec2 roots[] = {{-36, 4}, {-12, 4}, {12, 4}};
    c.shape([&] { c.ellipse(0, 34, 19, 19); }, Style{Rgb::hex(0xfff1e2), 3, 0.15, 0.2, 3});
    for (int i = 0; i < 3; ++i) {
        const Vec2 r = roots[i];
        const Vec2 t = tips[i];
        c.shape(
            [&] {
                c.smoothClosed({r, {r.x + 8, r.y - 30}, t, {r.x + 26, r.y - 26}, {r.x + 24, r.y}},
                               0.9);
            },
            Style{horns[i], 3, 0.25, 0.25, 4});
    }
    // A second pass, so that the gold balls lie over all three horns and not under a neighbour
    // drawn later.
    for (const Vec2 t : tips) {
        c.shape([&] { c.ellipse(t.x, t.y, 7, 7); }, Style{kGold, 2.5, 0.2, 0.4, 2});
    }
    // The band spans y = 2 to 18 and covers both the horn bases at y = 4 and the top of the face
    // at y = 15, so it must follow them.
    c.shape([&] { c.roundedRect(-40, 2, 80, 16, 8); }, Style{kGold, 3, 0.2, 0.3, 3});
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(c.cr());
        c.ellipse(7.0 * side, 30, 2.4, 3);
        c.fill(kInk);
    }
    c.shape([&] { c.ellipse(0, 37, 4, 4); }, Style{Rgb::hex(0xe0322f), 2, 0, 0.4, 1});
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 0, 38, 9, 0.35, kPi - 0.35);
    c.stroke(kInk, 2.2);
}

}  // namespace artgen
