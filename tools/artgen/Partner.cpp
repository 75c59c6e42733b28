/*
 * Paints the partner's body and a two-frame sheet of arms, both in one outfit so that sleeves and
 * shirt match. Both are drawn around the centre of their canvas or cell, and layers are painted
 * from back to front.
 */
#include "Bodies.h"
#include "Outfit.h"
#include "Shapes.h"

namespace artgen {

namespace {

void frontTorso(const Canvas& c) {
    c.smoothClosed({{-24, -78},
                    {-80, -66},
                    {-108, -30},
                    {-112, 40},
                    {-104, 96},
                    {104, 96},
                    {112, 40},
                    {108, -30},
                    {80, -66},
                    {24, -78}});
}

// Runs from elbow a to hand b, with the sleeve over the first 40 percent. A wide ink line under a
// narrower coloured one leaves an outline of 3.5 on both sides, (30 - 23) / 2 for the skin and (36
// - 29) / 2 for the sleeve. The sleeve comes last and covers the start of the bare arm.
void forearm(const Canvas& c, Vec2 a, Vec2 b, const Outfit& o) {
    const Vec2 d = b - a;
    const Vec2 cuffAt = a + d * 0.4;
    c.line({cuffAt, b}, kInk, 30);
    c.line({cuffAt, b}, o.skin, 23);
    c.line({a, cuffAt}, kInk, 36);
    c.line({a, cuffAt}, o.main, 29);
}

void partnerHand(const Canvas& c, Vec2 at, const Outfit& o) {
    c.shape([&] { c.ellipse(at.x, at.y, 15, 13); }, Style{o.skin, 3.2, 0.2, 0.2, 3});
}

}  // namespace

void paintPartnerBody(const Canvas& c) {
    const Outfit o = outfitOf(0, 0);
    Saved s(c);
    cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0);
    c.shape([&] { frontTorso(c); }, Style{o.main, 3.5, 0.22, 0.18, 8});
    {
        // Keeps the star and the seams inside the torso. The clip ends with this block, because
        // the neck and collar drawn next rise above the torso's edge.
        Saved clip(c);
        cairo_new_path(c.cr());
        frontTorso(c);
        cairo_clip(c.cr());
        c.shape([&] { starPath(c, 0, 20, 34, 15, 5); }, Style{o.accent, 3, 0.15, 0.2, 3});
        c.line({{-70, -70}, {-60, 96}}, o.main.shade(0.15), 3);
        c.line({{70, -70}, {60, 96}}, o.main.shade(0.15), 3);
    }
    c.shape([&] { c.ellipse(0, -76, 28, 12); }, Style{o.skin.shade(0.15), 3, 0, 0, 0});
    cairo_new_path(c.cr());
    c.ellipse(0, -76, 34, 15);
    c.stroke(o.accent, 5);
}

void paintPartnerArms(const Canvas& c) {
    const Outfit o = outfitOf(0, 0);
    for (int f = 0; f < 2; ++f) {
        c.inCell(f, 2, kPartnerArmW, kPartnerArmH, [&] {
            // Frame 0 rests the hands low; frame 1 raises them to the cards.
            if (f == 0) {
                forearm(c, {-118, -30}, {-36, 22}, o);
                forearm(c, {118, -30}, {36, 22}, o);
                partnerHand(c, {-32, 24}, o);
                partnerHand(c, {32, 24}, o);
            } else {
                // The dealt cards land at y = 157, 105 above the arms' centre.
                forearm(c, {-118, -30}, {-30, -78}, o);
                forearm(c, {118, -30}, {30, -78}, o);
                partnerHand(c, {-26, -82}, o);
                partnerHand(c, {26, -82}, o);
            }
        });
    }
}

}  // namespace artgen
