/*
 * Draws a set of separate pictures on a canvas: a stopwatch running through 21 steps, a bomb, an
 * explosion, confetti, a star, a medal and coloured digits. Shapes are laid down from back to
 * front, so the order of calls decides what covers what. Pictures with several frames or variants
 * pass a drawing lambda to inCell, with the cell's index first. The paint functions share no
 * changing state, and the explosion's random generator has a fixed seed, so a repeated run places
 * its stars alike.
 */
#include <string>

#include "Shapes.h"
#include "Ui.h"

namespace artgen {

namespace {

constexpr Rgb kGold = Rgb::hex(0xf6c02e);

// The top button, its neck and the side knob come first because the case has to hide their inner
// ends. The case is a disc of radius 86 round (0, 10), so its top is at y -76, while the neck
// reaches down to -64.
void stopwatch(const Canvas& c, int step) {
    const Vec2 o{0, 10};
    const double r = 74;
    const Rgb red = Rgb::hex(0xe0343a);
    c.shape([&] { c.roundedRect(-16, -96, 32, 22, 6); }, Style{red, 3.5, 0.2, 0.25, 3});
    c.shape([&] { c.roundedRect(-8, -80, 16, 16, 3); }, Style{Rgb::hex(0xb8c0cc), 3.5, 0, 0, 0});
    {
        Saved s(c);
        cairo_translate(c.cr(), o.x, o.y);
        cairo_rotate(c.cr(), kPi / 4);
        c.shape([&] { c.roundedRect(-10, -r - 18, 20, 16, 5); },
                Style{Rgb::hex(0xb8c0cc), 3.5, 0, 0.2, 2});
    }
    c.shape([&] { c.ellipse(o.x, o.y, r + 12, r + 12); },
            Style{Rgb::hex(0x5a6a86), 4, 0.25, 0.3, 7});
    c.shape([&] { c.ellipse(o.x, o.y, r, r); }, Style{Rgb::hex(0xfffaf0), 3.5, 0.08, 0, 4});
    const double a0 = -kPi / 2;
    // Angles start at twelve o'clock and grow clockwise, since y points down. Step 5 adds a
    // quarter turn and the hand points right; step 20 brings it back to the top with the red wedge
    // closed to a full disc.
    const double a1 = a0 + 2 * kPi * step / 20.0;
    if (step > 0) {
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), o.x, o.y);
        cairo_arc(c.cr(), o.x, o.y, r - 8, a0, a1);
        cairo_close_path(c.cr());
        c.fill(red.alpha(0.92));
    }
    for (int i = 0; i < 12; ++i) {
        const double a = a0 + i * kPi / 6;
        // The ticks at twelve, three, six and nine are 14 long, the others 7.
        const double inner = i % 3 == 0 ? r - 18 : r - 11;
        c.line({polar(o, inner, a), polar(o, r - 4, a)}, kInk, i % 3 == 0 ? 5 : 3);
    }
    c.line({o, polar(o, r - 16, a1)}, kInk, 8);
    c.line({o, polar(o, r - 16, a1)}, Rgb::hex(0x3a3a4a), 4);
    c.shape([&] { c.ellipse(o.x, o.y, 9, 9); }, Style{red, 3, 0, 0.3, 2});
}

void spark(const Canvas& c, Vec2 at, double size) {
    c.shape([&] { starPath(c, at.x, at.y, size, size * 0.45, 8, 0.2); },
            Style{Rgb::hex(0xffb020), 3, 0, 0.3, 2});
    c.shape([&] { starPath(c, at.x, at.y, size * 0.55, size * 0.25, 8, 0.6); },
            Style{Rgb::hex(0xfff3a0), 0, 0, 0, 0});
}

}  // namespace

void paintChrono(const Canvas& c) {
    for (int k = 0; k <= 20; ++k) c.inCell(k, 7, 200, 200, [&] { stopwatch(c, k); });
}

void paintBomb(const Canvas& c) {
    const Vec2 o{92, 118};
    cairo_new_path(c.cr());
    c.smoothOpen({{128, 58}, {142, 36}, {160, 34}, {168, 22}});
    c.stroke(kInk, 10);
    // The fuse is traced again for its second stroke. At width 5 over 10 it leaves 2.5 of ink
    // showing along each side.
    cairo_new_path(c.cr());
    c.smoothOpen({{128, 58}, {142, 36}, {160, 34}, {168, 22}});
    c.stroke(Rgb::hex(0xd8b078), 5);
    c.shape([&] { c.ellipse(o.x, o.y, 70, 70); }, Style{Rgb::hex(0x2a2a36), 4, 0.3, 0.25, 9});
    cairo_new_path(c.cr());
    c.ellipse(o.x - 28, o.y - 30, 16, 11);
    c.fill(Rgb::hex(0xffffff, 0.35));
    {
        Saved s(c);
        // The cap's centre lies about 68 from the bomb's centre, just within the radius of 70, so
        // the cap straddles the rim and covers the foot of the fuse.
        cairo_translate(c.cr(), 136, 66);
        cairo_rotate(c.cr(), kPi / 4);
        c.shape([&] { c.roundedRect(-18, -12, 36, 24, 5); },
                Style{Rgb::hex(0x8a90a0), 3.5, 0.2, 0.25, 3});
    }
    spark(c, {170, 20}, 20);
}

void paintExplosion(const Canvas& c) {
    const double x = c.width() / 2.0, y = c.height() / 2.0;
    const Rgb layers[] = {Rgb::hex(0xd8262a), Rgb::hex(0xf46a1e), Rgb::hex(0xffb81e),
                          Rgb::hex(0xfff08a)};
    const double outer[] = {292, 236, 178, 112};
    // The radii must fall from layer to layer, here from 292 to 112, or a later layer would bury
    // the ones before it.
    for (int i = 0; i < 4; ++i) {
        c.shape(
            [&] {
                burstPath(c, x, y, outer[i], outer[i] * 0.66, 14 - i,
                          20 + static_cast<unsigned>(i));
            },
            Style{layers[i], 5, 0.2, 0.2, 10});
    }
    Rng rng(31);
    for (int i = 0; i < 7; ++i) {
        // The order of the draws is part of the picture: angle, distance, then size. One draw more
        // or less shifts all the stars after it. A star reaches at most 90 + 22 = 112 from the
        // centre, the outer radius of the innermost layer.
        const double a = rng.range(0, 2 * kPi), d = rng.range(40, 90);
        const Vec2 p = polar({x, y}, d, a);
        const double size = rng.range(12, 22);
        c.shape([&] { starPath(c, p.x, p.y, size, size * 0.4, 4, a); },
                Style{Rgb::hex(0xffffff), 0, 0, 0, 0});
    }
}

void paintConfetti(const Canvas& c) {
    const Rgb cols[] = {Rgb::hex(0xe8343a), Rgb::hex(0x2f8ae0), Rgb::hex(0xf6c02e),
                        Rgb::hex(0x2ab85a)};
    for (int i = 0; i < 4; ++i) {
        c.inCell(i, 4, 24, 24, [&] {
            Saved s(c);
            cairo_rotate(c.cr(), 0.5 + i * 0.7);
            const Style st{cols[i], 1.8, 0.2, 0.2, 1.5};
            switch (i) {
                case 0:
                    c.shape([&] { c.roundedRect(-8, -4, 16, 8, 1.5); }, st);
                    break;
                case 1:
                    c.shape([&] { c.ellipse(0, 0, 7, 7); }, st);
                    break;
                case 2:
                    c.shape([&] { starPath(c, 0, 0, 9, 4.2, 5); }, st);
                    break;
                default:
                    c.shape([&] { c.polygon({{0, -8}, {8, 6}, {-8, 6}}); }, st);
                    break;
            }
        });
    }
}

void paintStar(const Canvas& c) {
    c.shape([&] { starPath(c, 32, 34, 29, 13, 5); }, Style{kGold, 3.5, 0.25, 0.35, 4});
}

void paintMedal(const Canvas& c) {
    const Rgb silver = Rgb::hex(0xc8d2dc);
    c.shape([&] { c.ellipse(32, 32, 28, 28); }, Style{silver, 3.5, 0.25, 0.35, 4});
    c.shape([&] { c.ellipse(32, 32, 19, 19); }, Style{Rgb::hex(0x2f6ad0), 3, 0.2, 0.25, 3});
    c.shape([&] { starPath(c, 32, 33, 12, 5.5, 5); }, Style{Rgb::hex(0xf0f6ff), 2, 0, 0, 0});
}

void paintDigits(const Canvas& c) {
    const Rgb first = Rgb::hex(0xf6c02e);
    const Rgb second = Rgb::hex(0x49c0f0);
    for (int d = 0; d < 8; ++d) {
        for (int v = 0; v < 2; ++v) {
            // Digit d takes cells 2d and 2d + 1, one for each colour: 3 lands in cells 6 and 7.
            c.inCell(2 * d + v, 8, 80, 100, [&] {
                const std::string s = std::to_string(d);
                // The faint copy is a shadow, 3 right of and 5 below the digit, and has to be
                // drawn before it.
                c.outlinedText(s, 3, 6, 112, kInk.alpha(0.4), 0);
                c.outlinedText(s, 0, 1, 112, v == 0 ? first : second, 4.5);
            });
        }
    }
}

}  // namespace artgen
