/*
 * Draws what a character wears on its head, over the hair and face that are already painted.
 * drawHat picks one routine from the character's hat, and that routine sizes its shapes from the
 * skull's radii in object units and passes them to the projecting helpers for shells, frustums,
 * flats and strokes. Nothing here sorts by depth: a later call paints over an earlier one, so the
 * order of calls inside a routine decides what covers what, and some routines test which way the
 * head faces to choose it. Shell paint callbacks return a palette index, or -1 where the surface
 * stays bare.
 */
#include <algorithm>

#include "Head.h"
#include "Solids.h"

namespace artgen {

namespace {

// Outlines follow the head's scale within limits: at scale 0.46 the product 0.575 is raised to
// 0.6, giving 1.92, and from scale 0.8 up the width stays at 3.2.
double lineWidth(const HeadContext& h) {
    return 3.2 * std::clamp(h.scale() * 1.25, 0.6, 1.0);
}

Style styleOf(const HeadContext& h, const Rgb& fill) {
    return Style{fill, lineWidth(h), 0.22, 0.18, 5 * h.scale()};
}

// A fitted cap over the skull above a latitude, with an optional band.
void capShell(const HeadContext& h, double grow, double from, const Rgb& col, const Rgb& band,
              double bandTo, int pattern = 0) {
    Shell s;
    // The shell is the skull grown on each axis and then raised by 2, so at the very top it clears
    // the skull by grow + 2, which is 9 units for the beanie's 7.
    s.parts = {{h.skull.centre + Vec3{0, 2, 0}, h.skull.radii + Vec3{grow, grow, grow}}};
    s.palette = {col, band, col.shade(0.3)};
    s.outline = lineWidth(h);
    // Callers that want no band pass bandTo equal to from; the band is then empty and the seams
    // are off.
    s.seams = bandTo > from;
    s.paint = [from, bandTo, pattern](const Surface& p) {
        // Longitude 0 is the front, so the edge sits 0.05 higher there and 0.05 lower at the back:
        // with from at 0.3 the cap starts at latitude 0.35 over the brow and 0.25 over the nape.
        const double phi = p.phi - 0.05 * std::cos(p.theta);
        if (phi < from) return -1;
        if (phi < bandTo) return 1;
        if (pattern == 1) {
            // Each test is true for half of its cycle, and painting where the two differ gives a
            // checkerboard. At longitude 0 and latitude 0.6 the fractions are 0 and 0.2, both
            // true, so the base colour shows; at longitude 0.15 the first becomes 0.6 and the
            // darker shade is used.
            const bool a = std::fmod(std::abs(p.theta * 4 + 10), 1.0) < 0.5;
            const bool b = std::fmod(std::abs(p.phi * 7 + 10), 1.0) < 0.5;
            return a != b ? 2 : 0;
        }
        if (pattern == 2) {
            const double dots = std::sin(p.theta * 9) * std::sin(p.phi * 14);
            return dots > 0.75 ? 1 : 0;
        }
        return 0;
    };
    drawShell(h.c, h.proj, s);
}

void sphereAt(const HeadContext& h, Vec3 centre, Vec3 radii, const Rgb& col) {
    Shell s;
    s.parts = {{centre, radii}};
    s.palette = {col};
    s.outline = lineWidth(h);
    s.paint = [](const Surface&) { return 0; };
    drawShell(h.c, h.proj, s);
}

// A visor: half a flattened disc at the front (or back) of a cap.
void visor(const HeadContext& h, double y, double reach, double dir, const Rgb& col,
           double droop = 9) {
    const Vec3 sk = h.skull.radii;
    std::vector<Vec3> pts;
    for (int i = 0; i <= 16; ++i) {
        // The angle sweeps a half circle from one temple to the other in 17 points. The ends stay
        // at height y and depth 0.62 of the skull; the middle point, at i = 8, has cosine 1 and so
        // gets the full reach and the full droop. A dir of -1 mirrors the depth to put the peak at
        // the back.
        const double a = -kPi / 2 + kPi * i / 16;
        pts.push_back({sk.x * 0.84 * std::sin(a), y - droop * std::cos(a),
                       dir * (sk.z * 0.62 + reach * std::cos(a))});
    }
    drawFlat(h.c, h.proj, pts, 4, styleOf(h, col));
}

void brimmed(const HeadContext& h, double brimY, double brim, double crownR, double crownH,
             double topR, const Rgb& col, const Rgb& band) {
    const Vec3 sk = h.skull.radii;
    // Brim, crown, band: each covers the join with the one before, so the order matters.
    drawFlat(h.c, h.proj, horizontalRing({0, brimY, 0}, sk.x + brim, sk.z + brim), 4,
             styleOf(h, col));
    drawFrustum(h.c, h.proj, {0, brimY, 0}, {crownR, crownR * 0.95}, {topR, topR * 0.95}, crownH,
                styleOf(h, col), col.tint(0.12));
    // The band starts half a unit outside the crown so that it shows over it, and wraps the lowest
    // quarter of its height. It tapers half as fast as the crown: on the fedora the crown has
    // narrowed from 0.92 to 0.87 of the skull's width at that height, the band only to about
    // 0.895.
    drawFrustum(h.c, h.proj, {0, brimY, 0}, {crownR + 0.5, crownR * 0.95 + 0.5},
                {crownR - 0.5 * (crownR - topR) * 0.25, crownR * 0.95}, crownH * 0.25,
                styleOf(h, band), band);
}

void beret(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    // Shifted 6 units sideways so the beret slouches. Its top lies at 0.72 + 0.36 = 1.08 of the
    // skull's height, so the stalk, which starts at 1.06, is rooted inside it.
    sphereAt(h, {-6, sk.y * 0.72, -2}, {sk.x * 1.12, sk.y * 0.36, sk.z * 1.08}, h.ch.hatColour);
    drawStroke3(h.c, h.proj, {{-6, sk.y * 1.06, 0}, {-4, sk.y * 1.16, 0}},
                h.ch.hatColour.shade(0.3), 5, true);
}

void captain(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    drawFrustum(h.c, h.proj, {0, sk.y * 0.42, 0}, {sk.x * 0.98, sk.z * 0.98},
                {sk.x * 1.02, sk.z * 1.02}, 14, styleOf(h, h.ch.hatAccent), h.ch.hatAccent);
    // Starts where the 14-unit band ends and with the band's upper radii, so the two meet without
    // a step. Change the 14 or the 1.02 in both calls together.
    drawFrustum(h.c, h.proj, {0, sk.y * 0.42 + 14, 0}, {sk.x * 1.02, sk.z * 1.02},
                {sk.x * 1.22, sk.z * 1.18}, 18, styleOf(h, h.ch.hatColour),
                h.ch.hatColour.tint(0.1));
    visor(h, sk.y * 0.44, 26, 1, h.ch.hatAccent);
    // The badge is a flat ellipse placed in screen space, which the projection does not
    // foreshorten. It is left out once the front has turned too far away, and until then its width
    // shrinks with the facing, down to 0.3 of the full size.
    if (h.facing(0, 0.55) > 0.2) {
        const Vec2 b = h.proj.toScreen({0, sk.y * 0.42 + 8, sk.z + 2});
        h.c.shape(
            [&] {
                h.c.ellipse(b.x, b.y, 9 * h.scale() * std::max(0.3, h.facing(0, 0.5)),
                            7 * h.scale());
            },
            styleOf(h, Rgb::hex(0xf4c030)));
    }
}

void sailorCap(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    drawFrustum(h.c, h.proj, {0, sk.y * 0.55, 0}, {sk.x * 0.9, sk.z * 0.9},
                {sk.x * 0.78, sk.z * 0.78}, 20, styleOf(h, h.ch.hatColour),
                h.ch.hatColour.shade(0.05));
    // The turned-up rim starts lower and wider than the crown and is drawn after it, so it hides
    // the crown's base.
    drawFrustum(h.c, h.proj, {0, sk.y * 0.5, 0}, {sk.x * 0.98, sk.z * 0.98},
                {sk.x * 1.02, sk.z * 1.02}, 10, styleOf(h, h.ch.hatColour.tint(0.1)),
                h.ch.hatColour);
}

void mortarboard(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    capShell(h, 4, 0.42, h.ch.hatColour, h.ch.hatColour, 0.42);
    // Turned by an eighth of a circle so that the board points a corner forward.
    drawBox(h.c, h.proj, {0, sk.y * 0.98, -2}, {sk.x * 1.05, 3, sk.x * 1.05}, kPi / 4,
            h.ch.hatColour, lineWidth(h));
    const Vec3 top{0, sk.y * 0.98 + 3, -2};
    const Vec3 corner{sk.x * 1.2, sk.y * 0.98, 0};
    drawStroke3(h.c, h.proj, {top, corner, corner + Vec3{0, -30, 0}}, h.ch.hatAccent,
                3.5 * h.scale(), true);
    // The cord ends 30 units below the corner and the tassel, centred at 34 with a vertical radius
    // of 7, begins at 27, so the two overlap by 3 units and no gap opens.
    sphereAt(h, corner + Vec3{0, -34, 0}, {5, 7, 5}, h.ch.hatAccent);
}

void turban(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    Shell s;
    s.parts = {{{0, sk.y * 0.55, -2}, {sk.x * 1.18, sk.y * 0.62, sk.z * 1.16}}};
    s.palette = {h.ch.hatColour, h.ch.hatColour.shade(0.18)};
    s.outline = lineWidth(h);
    s.paint = [](const Surface& p) {
        if (p.unit.y < -0.55) return -1;
        // Adding the longitude to the height makes the folds wind upward at a slant; the darker
        // line takes 18 percent of each fold. The 20 keeps the sum positive, since without it the
        // absolute value would mirror the folds around zero.
        return std::fmod(std::abs(p.unit.y * 3.5 + p.theta * 0.5 + 20), 1.0) < 0.18 ? 1 : 0;
    };
    drawShell(h.c, h.proj, s);
    const double f = h.facing(0, 0.5);
    if (f > 0.15) {
        const Vec2 g = h.proj.toScreen({0, sk.y * 0.55, sk.z * 1.16 + 2});
        // Like the captain's badge, the jewel is drawn in screen space, so its width has to be
        // narrowed by hand as the head turns.
        const double w = 9 * h.scale() * std::max(0.35, f);
        h.c.shape(
            [&] {
                h.c.smoothClosed({{g.x, g.y - 18 * h.scale()},
                                  {g.x + w, g.y},
                                  {g.x, g.y + 12 * h.scale()},
                                  {g.x - w, g.y}});
            },
            styleOf(h, h.ch.hatAccent));
        h.c.shape(
            [&] {
                // Screen y grows downward, so the plume rises from g.y - 16, just inside the
                // jewel's tip at g.y - 18. It is drawn second and keeps its width at any angle.
                h.c.smoothClosed({{g.x, g.y - 16 * h.scale()},
                                  {g.x + 6 * h.scale(), g.y - 42 * h.scale()},
                                  {g.x + 14 * h.scale(), g.y - 40 * h.scale()}});
            },
            styleOf(h, Rgb::hex(0xf6f0ff)));
    }
}

void topHat(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    brimmed(h, sk.y * 0.52, 14, sk.x * 0.84, 50, sk.x * 0.92, h.ch.hatColour, h.ch.hatAccent);
}

void fedora(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    brimmed(h, sk.y * 0.48, 18, sk.x * 0.92, 30, sk.x * 0.72, h.ch.hatColour, h.ch.hatAccent);
    // Only the middle of the crease is projected, one unit above the 30-unit crown. The stroke
    // itself is laid out on screen, so it keeps its length and slant when the head turns.
    const Vec2 dent = h.proj.toScreen({0, sk.y * 0.48 + 31, 0});
    h.c.line({dent + Vec2{-10 * h.scale(), 0}, dent + Vec2{10 * h.scale(), 2 * h.scale()}}, kInk,
             3 * h.scale());
}

void bowler(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    drawFlat(h.c, h.proj, horizontalRing({0, sk.y * 0.5, 0}, sk.x + 9, sk.z + 9), 3,
             styleOf(h, h.ch.hatColour));
    // The crown's dome ends at the brim: below it the head fills the hat, and a whole
    // egg would hang over the eyes when the head tips back.
    Shell crown;
    crown.parts = {{{0, sk.y * 0.55, 0}, {sk.x * 0.95, sk.y * 0.62, sk.z * 0.95}}};
    crown.palette = {h.ch.hatColour};
    crown.outline = lineWidth(h);
    const double brimY = sk.y * 0.5;
    // Tests the height in object units, not the unit sphere's, because the cut must match the
    // brim, which lies a little below the dome's centre.
    crown.paint = [brimY](const Surface& p) { return p.object.y < brimY ? -1 : 0; };
    drawShell(h.c, h.proj, crown);
    // Slightly wider than the dome (0.97 against 0.95) and drawn last, so the ribbon covers the
    // edge where the dome was cut.
    drawFrustum(h.c, h.proj, {0, sk.y * 0.5, 0}, {sk.x * 0.97, sk.z * 0.97},
                {sk.x * 0.93, sk.z * 0.93}, 7, styleOf(h, h.ch.hatAccent), h.ch.hatAccent);
}

void bucketHat(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    drawFrustum(h.c, h.proj, {0, sk.y * 0.2, 0}, {sk.x * 1.35, sk.z * 1.35},
                {sk.x * 1.0, sk.z * 1.0}, 14, styleOf(h, h.ch.hatColour.shade(0.08)),
                h.ch.hatColour);
    sphereAt(h, {0, sk.y * 0.5, 0}, {sk.x * 1.0, sk.y * 0.58, sk.z * 1.0}, h.ch.hatColour);
}

void deerstalker(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    // The rear peak goes under the cap and the front one over it, so the cap hides the inner edge
    // of the first and the second hides the cap's edge.
    visor(h, sk.y * 0.4, 20, -1, h.ch.hatColour);
    capShell(h, 5, 0.25, h.ch.hatColour, h.ch.hatColour, 0.25, 1);
    visor(h, sk.y * 0.4, 20, 1, h.ch.hatColour);
    sphereAt(h, {0, sk.y + 6, 0}, {5, 5, 5}, h.ch.hatColour.shade(0.3));
}

void beanie(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    (void)sk;
    capShell(h, 7, 0.22, h.ch.hatColour, h.ch.hatColour.shade(0.2), 0.42);
}

void bandana(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    // A negative facing means the back of the head points away from the viewer. The knot is then
    // painted before the cloth, which covers it; seen from behind, it goes on top.
    const bool knotBehind = h.proj.facing({0, 0, -1}) < 0;
    const Vec3 knot{-sk.x * 0.2, sk.y * 0.45, -sk.z - 4};
    if (knotBehind) sphereAt(h, knot, {10, 8, 8}, h.ch.hatColour);
    capShell(h, 5, 0.3, h.ch.hatColour, h.ch.hatColour, 0.3, 2);
    if (!knotBehind) sphereAt(h, knot, {10, 8, 8}, h.ch.hatColour);
}

void dealerVisor(const HeadContext& h) {
    Shell strap;
    strap.parts = {{h.skull.centre + Vec3{0, 2, 0}, h.skull.radii + Vec3{4, 4, 4}}};
    strap.palette = {h.ch.hatAccent};
    strap.outline = lineWidth(h);
    // Only a strip of the shell between two latitudes is painted, so the hair stays visible above
    // the strap.
    strap.paint = [](const Surface& p) {
        const double phi = p.phi - 0.05 * std::cos(p.theta);
        return phi > 0.36 && phi < 0.47 ? 0 : -1;
    };
    drawShell(h.c, h.proj, strap);
    const Vec3 sk = h.skull.radii;
    std::vector<Vec3> pts;
    for (int i = 0; i <= 16; ++i) {
        const double a = -kPi / 2 + kPi * i / 16;
        pts.push_back({sk.x * 0.95 * std::sin(a), sk.y * 0.42 - 16 * std::cos(a),
                       sk.z * 0.62 + 30 * std::cos(a)});
    }
    // The peak is built here and not by visor, because it needs a translucent fill, which visor's
    // fixed style does not offer, and it is also wider and longer.
    drawFlat(h.c, h.proj, pts, 3, Style{h.ch.hatColour.alpha(0.82), lineWidth(h), 0, 0.25, 4});
}

void headband(const HeadContext& h) {
    Shell s;
    s.parts = {{h.skull.centre + Vec3{0, 2, 0}, h.skull.radii + Vec3{7, 7, 7}}};
    s.palette = {h.ch.hatColour, h.ch.hatAccent};
    s.outline = lineWidth(h);
    s.seams = true;
    s.paint = [](const Surface& p) {
        const double phi = p.phi - 0.05 * std::cos(p.theta);
        if (phi < 0.3 || phi > 0.56) return -1;
        return phi > 0.4 && phi < 0.46 ? 1 : 0;
    };
    drawShell(h.c, h.proj, s);
}

void flatCap(const HeadContext& h) {
    capShell(h, 6, 0.3, h.ch.hatColour, h.ch.hatColour, 0.3, 1);
    visor(h, h.skull.radii.y * 0.42, 20, 1, h.ch.hatColour);
}

void capBackwards(const HeadContext& h) {
    // The limit is 0.2 and not 0, so a head turned just past profile still has its peak tucked
    // under the cap; only a back that clearly faces the viewer puts the peak on top.
    const bool visorBehind = h.proj.facing({0, 0, -1}) < 0.2;
    if (visorBehind) visor(h, h.skull.radii.y * 0.42, 22, -1, h.ch.hatAccent);
    capShell(h, 5, 0.3, h.ch.hatColour, h.ch.hatAccent, 0.36);
    if (!visorBehind) visor(h, h.skull.radii.y * 0.42, 22, -1, h.ch.hatAccent);
}

void headphones(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    std::vector<Vec3> band;
    for (int i = 0; i <= 20; ++i) {
        // The arc runs from the positive x side over the top to the other side, passing outside
        // the skull throughout.
        const double a = kPi * i / 20;
        band.push_back({(sk.x + 9) * std::cos(a), sk.y * 0.05 + (sk.y + 6) * std::sin(a), -4});
    }
    drawStroke3(h.c, h.proj, band, h.ch.hatColour, 8 * h.scale(), true);
    for (int side = -1; side <= 1; side += 2) {
        // A cup stands out beyond the skull, so it is still drawn when its side is turned slightly
        // away and dropped only past -0.35. From the front both are drawn, over the ends of the
        // band.
        if (h.proj.facing({static_cast<double>(side), 0, 0}) < -0.35) continue;
        const Vec3 cup{side * (sk.x + 8), 0, -4};
        sphereAt(h, cup, {9, 20, 18}, h.ch.hatAccent);
    }
}

}  // namespace

// With a vertical radius of 14 the pompom's underside reaches the skull's top. The beanie's shell
// rises 9 units above that, so the ball sits sunk into the wool.
Vec3 pompomCentre(const HeadContext& h) {
    return {0, h.skull.radii.y + 14, -4};
}

void drawPompom(const HeadContext& h) {
    // The hat is checked here, so callers may ask for a pompom whatever the character wears.
    if (h.ch.hat == Hat::Beanie) sphereAt(h, pompomCentre(h), {15, 14, 15}, h.ch.hatAccent);
}

// There is no default case: a new Hat value draws nothing until it gets its own case here.
void drawHat(const HeadContext& h) {
    switch (h.ch.hat) {
        case Hat::None:
            break;
        case Hat::Beret:
            beret(h);
            break;
        case Hat::FlatCap:
            flatCap(h);
            break;
        case Hat::Captain:
            captain(h);
            break;
        case Hat::SailorCap:
            sailorCap(h);
            break;
        case Hat::Bandana:
            bandana(h);
            break;
        case Hat::Mortarboard:
            mortarboard(h);
            break;
        case Hat::Turban:
            turban(h);
            break;
        case Hat::TopHat:
            topHat(h);
            break;
        case Hat::Deerstalker:
            deerstalker(h);
            break;
        case Hat::Fedora:
            fedora(h);
            break;
        case Hat::Beanie:
            beanie(h);
            break;
        case Hat::DealerVisor:
            dealerVisor(h);
            break;
        case Hat::Bowler:
            bowler(h);
            break;
        case Hat::BucketHat:
            bucketHat(h);
            break;
        case Hat::Headphones:
            headphones(h);
            break;
        case Hat::CapBackwards:
            capBackwards(h);
            break;
        case Hat::Headband:
            headband(h);
            break;
    }
}

}  // namespace artgen
