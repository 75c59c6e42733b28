/*
 * Draws the hair of a head in two passes: drawHairBehind paints what lies behind the head and
 * drawHair the rest, so that a caller can paint the head in between. A style is either a cap,
 * which is the skull slightly enlarged and cut off at a hairline, or a set of round lumps; buns,
 * crests, tails and spikes are added to these. Hairlines come from tables of latitude by
 * longitude, smoothed and then adjusted for some styles. underHair answers from the same tables,
 * so other parts of the head can tell where hair covers them.
 */
#include <algorithm>
#include <array>

#include "Head.h"
#include "Solids.h"

namespace artgen {

namespace {

using Table = std::array<double, 5>;

// Hairline latitude at five longitudes from the front (0) to the back (1).
Table tableOf(Hair hair) {
    // The five entries stand at 0, 45, 90, 135 and 180 degrees from the front, and a lower value
    // brings the hair further down: Bob ends at -0.8 at the back. Styles without an entry share
    // the default line.
    switch (hair) {
        case Hair::Buzz:
            return {0.5, 0.4, 0.2, -0.1, -0.3};
        case Hair::SidePart:
            return {0.36, 0.3, 0.14, -0.2, -0.4};
        case Hair::Bob:
            return {0.3, 0.2, -0.45, -0.75, -0.8};
        case Hair::Long:
            return {0.32, 0.22, -0.35, -0.8, -0.9};
        case Hair::Slick:
            return {0.55, 0.42, 0.18, -0.15, -0.35};
        case Hair::Pigtails:
            return {0.4, 0.3, 0.05, -0.3, -0.45};
        case Hair::Ponytail:
            return {0.45, 0.35, 0.12, -0.2, -0.35};
        case Hair::Bun:
            return {0.45, 0.35, 0.1, -0.2, -0.35};
        case Hair::Mohawk:
            return {0.75, 0.6, 0.35, 0.05, -0.2};
        default:
            return {0.45, 0.34, 0.15, -0.15, -0.4};
    }
}

double sampleTable(const Table& t, double a) {
    const double x = std::clamp(a, 0.0, 1.0) * 4;
    // The limit of 3 keeps i + 1 inside the table when a is 1. For a = 0.3, x is 1.2, so the value
    // lies between entries 1 and 2 with f = 0.2, smoothed to 0.104; for Buzz that gives about
    // 0.38.
    const int i = std::min(3, static_cast<int>(x));
    const double f = x - i;
    const double s = f * f * (3 - 2 * f);
    return lerp(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(i + 1)], s);
}

// Tells caps from lumps. A style not listed here counts as a cap, so a new lumpy one has to be
// added.
bool capStyle(Hair hair) {
    switch (hair) {
        case Hair::None:
        case Hair::Curly:
        case Hair::Perm:
        case Hair::Afro:
        case Hair::Tufts:
            return false;
        default:
            return true;
    }
}

double lineWidth(const HeadContext& h) {
    return 3.2 * std::clamp(h.scale() * 1.25, 0.6, 1.0);
}

// Sets up what the hair shells share: entry 0 is the hair colour and entry 1 a lighter one for
// gloss. Callers add the paint function themselves.
Shell hairShell(const HeadContext& h, std::vector<Ellipsoid> parts) {
    Shell s;
    s.parts = std::move(parts);
    s.palette = {h.ch.hairColour, h.ch.hairColour.tint(0.3)};
    s.outline = lineWidth(h);
    return s;
}

void drawCap(const HeadContext& h) {
    const Hair hair = h.ch.hair;
    const double thick = hair == Hair::Buzz || hair == Hair::Mohawk ? 1.5
                         : hair == Hair::Slick                      ? 3
                                                                    : 5;
    Shell s = hairShell(
        h, {{h.skull.centre + Vec3{0, 1, -1}, h.skull.radii + Vec3{thick, thick, thick}}});
    // Returning -1 leaves the spot unpainted, so the face shows below the hairline. On Slick hair
    // the sine wave turns about a fifth of the surface into slanting streaks of gloss.
    s.paint = [hair](const Surface& p) {
        const double line = hairlineOf(hair, p.theta);
        if (p.phi < line) return -1;
        if (hair == Hair::Slick && std::sin(p.theta * 7 + p.phi * 4) > 0.82) return 1;
        return 0;
    };
    // The cap of a Mohawk is shaded skin, for shaved sides; its crest is added by
    // drawExtraVolumes.
    if (hair == Hair::Mohawk) s.palette[0] = h.ch.skin.shade(0.18);
    drawShell(h.c, h.proj, s);
}

// Where the lumps of curls and perms start, from the front (0) to the back (1).
constexpr Table kLumpLine{0.55, 0.38, 0.05, -0.3, -0.45};
// The lumps reach this far below their centres' line.
constexpr double kLumpOverhang = 0.25;

// Round lumps of hair over the head: curls, perms, tufts of an old man.
void drawLumps(const HeadContext& h) {
    const Hair hair = h.ch.hair;
    std::vector<Ellipsoid> lumps;
    const double r = hair == Hair::Afro ? 24 : hair == Hair::Tufts ? 11 : 15;
    const double lift = hair == Hair::Afro ? 16 : hair == Hair::Tufts ? 1 : 4;
    // Six rings climb from -0.3 to 1.3. The count per ring follows the cosine of the latitude,
    // since rings shrink towards the crown: 11, 11, 10, 9, 6 and 3 lumps. The lower limit of 1
    // keeps the division by ring valid.
    for (double phi = -0.3; phi <= 1.4; phi += 0.32) {
        const int ring =
            std::max(1, static_cast<int>(std::round(11 * std::cos(std::min(phi, 1.5)))));
        for (int k = 0; k < ring; ++k) {
            // Each ring is shifted by a part of its spacing that depends on its latitude, so that
            // lumps do not line up in columns.
            const double theta = -kPi + (k + 0.5 * std::fmod(phi * 3, 1.0)) * 2 * kPi / ring;
            // Folds the longitude to 0 at the front and 1 at the back, alike for both sides.
            const double a = std::abs(std::remainder(theta, 2 * kPi)) / kPi;
            // Tufts keep only the two rings at 0.02 and 0.34, and of those only the back half.
            if (hair == Hair::Tufts && (phi > 0.35 || phi < -0.1 || a < 0.5)) continue;
            if (hair != Hair::Tufts && phi < sampleTable(kLumpLine, a)) continue;
            lumps.push_back({h.at(theta, std::min(phi, 1.45), lift), Vec3{r, r, r}});
        }
    }
    Shell s = hairShell(h, lumps);
    s.paint = [](const Surface&) { return 0; };
    // Tight curls and a perm hug the skull: the ones at the back would otherwise show
    // through the face, so only what stands out past the head's outline is drawn of them.
    if (hair == Hair::Curly || hair == Hair::Perm)
        s.paint = [&h](const Surface& p) { return h.behindHead(p.object) ? -1 : 0; };
    drawShell(h.c, h.proj, s);
}

// Pointed tufts standing out of the head, shaped in screen space so they
// read from every side.
void drawSpikes(const HeadContext& h, bool behind) {
    const double spots[][3] = {
        {-1.0, 0.7, 18}, {-0.45, 0.92, 22}, {0.1, 1.0, 24},   {0.6, 0.88, 21}, {1.1, 0.68, 17},
        {2.3, 0.72, 19}, {3.0, 0.85, 22},   {-2.3, 0.72, 19}, {1.7, 0.5, 15},  {-1.7, 0.5, 15}};
    const double s = h.scale();
    for (const auto& spot : spots) {
        const double f = h.facing(spot[0], spot[1]);
        // Splits the spikes between the two passes with one test, so a spike is never in both.
        if ((f < -0.05) != behind) continue;
        const Vec2 base = h.screen(spot[0], spot[1], -2);
        const Vec3 n = normalOn(h.skull, spot[0], spot[1]);
        Vec2 dir = h.screen(spot[0], spot[1], 10) - base;
        const Vec3 nv = h.proj.toView(n);
        // A spike pointing at the viewer has almost no length on screen and so no steady
        // direction. It then takes the surface normal, leaning upwards, with y flipped for the
        // screen. Only the direction counts, as the next line brings the length to 1.
        if (dir.length() < 3 * s) dir = Vec2{nv.x, -nv.y - 0.6} * (10 * s);
        dir = dir * (1.0 / dir.length());
        const Vec2 side{-dir.y, dir.x};
        const double len = spot[2] * s;
        // The tip is bent sideways by a quarter of the length: a spike of 24 leans over by 6.
        const Vec2 tip = base + dir * len + side * (len * 0.25);
        const double w = 9 * s;
        h.c.shape(
            [&] {
                cairo_move_to(h.c.cr(), base.x - side.x * w, base.y - side.y * w);
                cairo_curve_to(h.c.cr(), base.x + dir.x * len * 0.5 - side.x * w * 0.4,
                               base.y + dir.y * len * 0.5 - side.y * w * 0.4, tip.x, tip.y, tip.x,
                               tip.y);
                cairo_curve_to(h.c.cr(), tip.x, tip.y,
                               base.x + dir.x * len * 0.4 + side.x * w * 0.6,
                               base.y + dir.y * len * 0.4 + side.y * w * 0.6, base.x + side.x * w,
                               base.y + side.y * w);
                cairo_close_path(h.c.cr());
            },
            Style{h.ch.hairColour, lineWidth(h), 0.12, 0.2, 3 * s});
    }
}

void drawExtraVolumes(const HeadContext& h) {
    std::vector<Ellipsoid> parts;
    const Vec3 sk = h.skull.radii;
    switch (h.ch.hair) {
        case Hair::Bun:
            parts.push_back({{0, sk.y * 0.95, -sk.z * 0.3}, {22, 20, 20}});
            break;
        case Hair::Mohawk:
            parts.push_back({{0, sk.y * 0.8, -4}, {8, 34, sk.z * 0.95}});
            break;
        default:
            break;
    }
    if (parts.empty()) return;
    Shell s = hairShell(h, parts);
    // The underside of the bun or crest is left out, which opens the shape towards the skull.
    s.paint = [](const Surface& p) { return p.unit.y > -0.3 ? 0 : -1; };
    drawShell(h.c, h.proj, s);
}

// Hanging volumes whose place depends on the turn: pigtails, ponytail, long hair.
void drawHanging(const HeadContext& h, bool behind) {
    std::vector<Ellipsoid> parts;
    const Vec3 sk = h.skull.radii;
    if (h.ch.hair == Hair::Pigtails) {
        for (int side = -1; side <= 1; side += 2) {
            const Vec3 root = h.at(side * 1.75, -0.05, 8);
            // Each pigtail is sorted by its own side, so on a turned head one can be behind while
            // the other is in front.
            if ((h.proj.facing({static_cast<double>(side), 0, -0.3}) < -0.2) != behind) continue;
            parts.push_back({root + Vec3{side * 8.0, -14, 0}, {13, 24, 13}});
        }
    }
    // The ponytail moves to the front pass only when the back of the head faces the viewer by at
    // least 0.3.
    if (h.ch.hair == Hair::Ponytail && behind == (h.proj.facing({0, 0, -1}) < 0.3)) {
        parts.push_back({{0, sk.y * 0.15, -sk.z - 12}, {15, 30, 14}});
    }
    // Long hair hangs as one large volume in the behind pass only, so a head painted afterwards
    // covers its middle.
    if (h.ch.hair == Hair::Long && behind) {
        parts.push_back({{0, -sk.y * 0.55, -sk.z * 0.35}, {sk.x * 1.08, sk.y * 0.75, sk.z * 0.6}});
    }
    if (parts.empty()) return;
    Shell s = hairShell(h, parts);
    s.paint = [](const Surface&) { return 0; };
    drawShell(h.c, h.proj, s);
}

}  // namespace

double hairlineOf(Hair hair, double theta) {
    const double a = std::abs(std::remainder(theta, 2 * kPi)) / kPi;
    double line = sampleTable(tableOf(hair), a);
    // Lowers the line on the side of positive theta, in the front half only. At 45 degrees the
    // drop is 0.22 * 0.71 * 0.5, about 0.08, which takes the line from 0.3 to 0.22.
    if (hair == Hair::SidePart && a < 0.5)
        line -= 0.22 * std::max(0.0, std::sin(theta)) * (1 - 2 * a);
    // Nine waves fit round the head; a whole number makes the line meet itself at the back.
    if (hair == Hair::Messy || hair == Hair::Spiky) line += 0.06 * std::sin(theta * 9);
    return line;
}

// Has to agree with what is drawn, as the arm of the glasses stops where this turns true. Lumps
// bulge below their line, hence the overhang: at the side the limit is 0.05 - 0.25 = -0.2. Tufts
// count as no cover.
bool underHair(const HeadContext& h, double theta, double phi) {
    const Hair hair = h.ch.hair;
    if (hair == Hair::None || hair == Hair::Tufts) return false;
    if (capStyle(hair)) return phi >= hairlineOf(hair, theta);
    const double a = std::abs(std::remainder(theta, 2 * kPi)) / kPi;
    return phi >= sampleTable(kLumpLine, a) - kLumpOverhang;
}

void drawHairBehind(const HeadContext& h) {
    drawHanging(h, true);
    if (h.ch.hair == Hair::Spiky) drawSpikes(h, true);
}

// The base goes first because buns, spikes and tails sit on top of it. Messy hair gets its spikes
// in this pass only, while Spiky hair also has some behind the head.
void drawHair(const HeadContext& h) {
    const Hair hair = h.ch.hair;
    if (hair == Hair::None) return;
    if (capStyle(hair)) {
        drawCap(h);
    } else {
        drawLumps(h);
    }
    drawExtraVolumes(h);
    if (hair == Hair::Spiky || hair == Hair::Messy) drawSpikes(h, false);
    drawHanging(h, false);
}

}  // namespace artgen
