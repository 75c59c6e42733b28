/*
 * Paints a set of small standalone pictures, one function for each, and lists them as jobs with a
 * file name, a size and the function to call. The painters mostly derive their coordinates from
 * the canvas size, so the size in the job decides the proportions. Two helpers are shared: badge
 * gives the three round buttons their ground, and snowflake serves the freeze button, the frost
 * and the single flake. The burst is the one sheet of several frames, and its job size has to
 * match its grid.
 */
#include "BoosterArt.h"

#include <cmath>

#include "Canvas.h"
#include "Ui.h"

namespace artgen {

namespace {

constexpr Rgb kIce = Rgb::hex(0x9fd8ff);
constexpr Rgb kSnow = Rgb::hex(0xf4fbff);

// Six arms at 60 degree steps, each with two twigs leaving at 55% of its length, 0.6 radians to
// either side. With r = 20 the twigs start 11 from the centre and are 6 long.
void snowflake(const Canvas& c, double x, double y, double r, const Rgb& colour, double w) {
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        Vec2 tip{x + r * std::cos(a), y + r * std::sin(a)};
        c.line({{x, y}, tip}, colour, w);
        for (double s : {-1.0, 1.0}) {
            double b = a + s * 0.6;
            Vec2 mid{x + 0.55 * r * std::cos(a), y + 0.55 * r * std::sin(a)};
            c.line({mid, {mid.x + 0.3 * r * std::cos(b), mid.y + 0.3 * r * std::sin(b)}}, colour,
                   w);
        }
    }
}

// A round booster badge of one colour with its sign in the middle.
void badge(const Canvas& c, std::uint32_t colour) {
    const double w = c.width(), h = c.height();
    // The margin of 4 is there because shape puts the outline outside the path; without it the rim
    // would be cut at the picture's edge.
    c.shape([&] { c.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4); }, {Rgb::hex(colour)});
}

void paintFreeze(const Canvas& c) {
    badge(c, 0x3d8fe0);
    snowflake(c, c.width() / 2.0, c.height() / 2.0 - 2, 20, kSnow, 4);
}

void paintSignal(const Canvas& c) {
    badge(c, 0x8a44d0);
    const double x = c.width() / 2.0, y = c.height() / 2.0 - 2;
    c.shape([&] { c.ellipse(x, y, 18, 11); }, {kSnow, 2.5});
    c.shape([&] { c.ellipse(x, y, 7, 7); }, {Rgb::hex(0x2f1a4a), 2});
}

void paintJoker(const Canvas& c) {
    badge(c, 0xe0343a);
    const double x = c.width() / 2.0, y = c.height() / 2.0;
    c.shape(
        [&] {
            c.polygon({{x - 20, y - 12},
                       {x - 8, y + 2},
                       {x, y - 18},
                       {x + 8, y + 2},
                       {x + 20, y - 12},
                       {x + 15, y + 14},
                       {x - 15, y + 14}});
        },
        {Rgb::hex(0xffd23a), 2.5});
}

void paintGauge(const Canvas& c) {
    c.flat([&] { c.roundedRect(2, 2, c.width() - 4, c.height() - 4, 8); }, Rgb::hex(0xfff3d6), 2.5);
}

// A heap of snow on a seated figure's lap. It keeps to the middle of its picture: the
// pile sits close to the window's edge over either opponent and must not be cut there.
void paintSnowPile(const Canvas& c) {
    const double w = c.width(), h = c.height();
    // Maps 0..1 to the middle half of the width: in a picture 300 wide, x(0) is 75 and x(1) is
    // 225.
    auto x = [w](double k) { return w * (0.25 + 0.5 * k); };
    c.shape(
        [&] {
            c.smoothClosed({{x(0), h - 10},
                            {x(0.15), h * 0.6},
                            {x(0.4), h * 0.42},
                            {x(0.6), h * 0.55},
                            {x(0.85), h * 0.5},
                            {x(1), h - 10}});
        },
        {kSnow, 3.5, 0.3, 0.2, 5, Rgb::hex(0x5a7da8)});
}

void paintIce(const Canvas& c) {
    const double w = c.width(), h = c.height();
    c.shape(
        [&] {
            // The outer corners stay at least 6 from the edges, which leaves room for the outline
            // of 3.
            c.polygon({{w * 0.2, h - 6},
                       {6, h * 0.55},
                       {w * 0.3, 8},
                       {w * 0.65, h * 0.2},
                       {w - 6, h * 0.5},
                       {w * 0.8, h - 6}});
        },
        {kIce.alpha(0.8), 3, 0.25, 0.35, 5, Rgb::hex(0x3b6a9a)});
    c.line({{w * 0.35, h * 0.3}, {w * 0.5, h * 0.6}}, kSnow, 4);
}

// A light frost over a whole seat, thickest at its heart and fading to nothing at its
// edges, so that no box shows around the frozen figure.
void paintFrost(const Canvas& c) {
    const double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // After this scaling the picture is a 2 x 2 square around the origin, so the round gradient
    // and unit circle become an ellipse that fits any width and height.
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0, kIce.r, kIce.g, kIce.b, 0.3);
    cairo_pattern_add_color_stop_rgba(fade, 0.55, kIce.r, kIce.g, kIce.b, 0.18);
    // Full transparency is reached at 0.92, before the circle's rim, so filling the circle leaves
    // no visible edge.
    cairo_pattern_add_color_stop_rgba(fade, 0.92, kIce.r, kIce.g, kIce.b, 0);
    cairo_set_source(cr, fade);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    // The scaling must be undone before the flakes are drawn, as they use picture coordinates.
    cairo_restore(cr);
    // The remainders scatter the flakes without a random generator. At 240 x 340, i = 3 gives x =
    // 30 + 201 % 180 = 51 and y = 30 + 393 % 280 = 143. Centres stay 30 or more from the edges,
    // enough for a radius of 14. Both sides must exceed 60 by at least one whole unit, or the
    // remainder would divide by zero.
    for (int i = 0; i < 9; ++i)
        snowflake(c, 30 + (i * 67) % static_cast<int>(w - 60),
                  30 + (i * 131) % static_cast<int>(h - 60), 14, kSnow.alpha(0.8), 3);
}

void paintFlake(const Canvas& c) {
    snowflake(c, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0 - 2, kSnow, 2);
}

void paintCrystalBall(const Canvas& c) {
    const double w = c.width(), h = c.height();
    // The stand is drawn first because the ball reaches down to 0.85h and overlaps its top at
    // 0.78h.
    c.shape([&] { c.roundedRect(w * 0.22, h * 0.78, w * 0.56, h * 0.18, 10); },
            {Rgb::hex(0x9a5a2c)});
    c.shape([&] { c.ellipse(w / 2, h * 0.45, w * 0.4, h * 0.4); },
            {Rgb::hex(0x8f6ae0, 0.9), 4, 0.3, 0.4});
    c.flat([&] { c.ellipse(w * 0.38, h * 0.3, w * 0.08, h * 0.05); }, kSnow.alpha(0.8), 0);
}

// Nine frames of a burst: it swells over five frames, then thins out and fades.
void paintBurstSheet(const Canvas& c) {
    // The explosion is painted once, on the first call, and then reused as an image by all nine
    // frames.
    static const Canvas burst = [] {
        Canvas b(600, 600);
        paintExplosion(b);
        return b;
    }();
    // Scales and alphas are paired by frame: opaque up to 0.66, then barely growing while alpha
    // falls from 0.85 to 0.15. Anything reaching past its cell is cut by inCell.
    const double scales[9] = {0.15, 0.3, 0.45, 0.6, 0.66, 0.7, 0.72, 0.74, 0.76};
    const double alphas[9] = {1, 1, 1, 1, 1, 0.85, 0.6, 0.35, 0.15};
    for (int i = 0; i < 9; ++i)
        c.inCell(i, 3, 300, 300, [&] {
            cairo_scale(c.cr(), scales[i], scales[i]);
            cairo_rotate(c.cr(), i * 0.12);
            // The offset of half the 600 unit image puts its middle on the cell's centre, so the
            // scaling and turning above happen around the middle of the burst.
            cairo_set_source_surface(c.cr(), burst.surface(), -300, -300);
            cairo_paint_with_alpha(c.cr(), alphas[i]);
        });
}

}  // namespace

void addBoosterArt(std::vector<Job>& jobs) {
    jobs.push_back({"BoosterFreeze.png", 64, 64, paintFreeze});
    jobs.push_back({"BoosterSignal.png", 64, 64, paintSignal});
    jobs.push_back({"BoosterJoker.png", 64, 64, paintJoker});
    jobs.push_back({"BoosterJauge.png", 40, 26, paintGauge});
    jobs.push_back({"Neige.png", 300, 140, paintSnowPile});
    // Narrow enough that both pieces stay inside the window over either opponent.
    jobs.push_back({"Glace.png", 100, 150, paintIce});
    jobs.push_back({"Givre.png", 240, 340, paintFrost});
    jobs.push_back({"Flocon.png", 24, 24, paintFlake});
    jobs.push_back({"BouleCristal.png", 220, 240, paintCrystalBall});
    // 900 is 3 columns of 300; change it together with the grid in paintBurstSheet.
    jobs.push_back({"ExplosionBooster.png", 900, 900, paintBurstSheet});
}

}  // namespace artgen
