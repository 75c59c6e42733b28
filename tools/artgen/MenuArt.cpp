/*
 * Paints menu pictures and, at the end, pairs the painters with file names and sizes as jobs;
 * adding a job draws nothing, as the painter runs when the job's paint is called. Several painters
 * share a frame: the tile and round button templates draw the base, move the origin and then call
 * the emblem, whose coordinates are therefore relative to that point. Layers go from back to
 * front. The one thing kept between pictures is the card sheet, painted when the first card is
 * needed.
 */
#include "MenuArt.h"

#include <memory>
#include <string>

#include "Cards.h"
#include "Characters.h"
#include "Head.h"
#include "Shapes.h"
#include "Ui.h"

namespace artgen {

namespace {

constexpr Rgb kFelt = Rgb::hex(0x2f8a4e);
constexpr Rgb kGold = Rgb::hex(0xffd23a);
constexpr Rgb kWood = Rgb::hex(0x9a5a2c);

// One card of the table's sheet, drawn centred on (x, y) at a scale and a turn.
void card(const Canvas& c, int value, Suit suit, double x, double y, double scale, double degrees) {
    // The whole sheet is painted on the first call and then reused, as a fan alone asks for four
    // cards. Being static, it lives until the program ends.
    static const std::unique_ptr<Canvas> sheet = [] {
        auto s = std::make_unique<Canvas>(9 * kCardW, 6 * kCardH);
        paintCardSheet(*s);
        return s;
    }();
    // Cards run value by value, four suits each, nine to a row, with suits counted from 1. Value 7
    // with suit 4 gives 4 * 6 + 4 - 1 = 27, so column 0 of row 3. The division by 9 must stay an
    // integer one to give a whole row.
    const int frame = 4 * (value - 1) + static_cast<int>(suit) - 1;
    const double sx = (frame % 9) * kCardW, sy = (frame / 9) * kCardH;
    Saved s(c);
    // Cairo applies the last transform to the drawing first: the card is scaled, then turned about
    // its own centre, then moved. Scaling before the move would scale x and y as well.
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), degrees * kPi / 180);
    cairo_scale(c.cr(), scale, scale);
    cairo_rectangle(c.cr(), -kCardW / 2.0, -kCardH / 2.0, kCardW, kCardH);
    cairo_clip(c.cr());
    // The sheet is shifted so that the wanted cell's corner falls on the clip rectangle's corner.
    // Without the clip, cairo_paint would lay the neighbouring cards down too.
    cairo_set_source_surface(c.cr(), sheet->surface(), -sx - kCardW / 2.0, -sy - kCardH / 2.0);
    cairo_paint(c.cr());
}

// Four cards of one value fanned about a point below them.
void fourOfAKind(const Canvas& c, int value, double x, double y, double scale, double spread) {
    const Suit suits[4] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    for (int i = 0; i < 4; ++i) {
        // Counting from -1.5 centres the fan on upright: a spread of 16 turns the cards by -24,
        // -8, 8 and 24 degrees.
        const double turn = (i - 1.5) * spread;
        const double rad = turn * kPi / 180;
        // Card centres lie on a circle of radius 110 * scale whose centre is that far below (x,
        // y), so an unturned card would sit on (x, y) itself. At scale 0.62 the radius is 68.2,
        // and a card turned 24 degrees moves about 28 sideways and 6 down.
        card(c, value, suits[i], x + std::sin(rad) * 110 * scale,
             y - std::cos(rad) * 110 * scale + 110 * scale, scale, turn);
    }
}

void feltBackdrop(const Canvas& c) {
    const double w = c.width(), h = c.height();
    // The light green fills the inner 40 pixels and darkens out to 0.7 of the width. At 1024 by
    // 600 that is 717 pixels, while a corner is only 593 from the centre, so the corners stop
    // short of the darkest tone.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 40, w / 2, h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.22, 0.6, 0.36);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.07, 0.25, 0.15);
    cairo_rectangle(c.cr(), 0, 0, w, h);
    cairo_set_source(c.cr(), g);
    cairo_fill(c.cr());
    // The context holds its own reference to the pattern while it is the source; this gives back
    // the one taken at creation, which would otherwise leak.
    cairo_pattern_destroy(g);
    Rng rng(21);
    for (int i = 0; i < 46; ++i) {
        cairo_new_path(c.cr());
        // The cast turns 1 to 4 into suits in turn, so it relies on Suit numbering them from 1, as
        // the frame sum in card does.
        suitPath(c, static_cast<Suit>(1 + i % 4), rng.range(0, w), rng.range(0, h),
                 rng.range(18, 46));
        c.fill(Rgb::hex(0xffffff, 0.05));
    }
}

void paintIntroBackdrop(const Canvas& c) {
    feltBackdrop(c);
}

void paintStudioMark(const Canvas& c) {
    const double w = c.width(), h = c.height();
    const Rgb orange = Rgb::hex(0xf28a1e);
    c.shape([&] { c.roundedRect(30, 40, w - 60, h - 90, 60); },
            Style{orange.shade(0.35), 4, 0, 0, 0});
    c.shape([&] { c.roundedRect(30, 30, w - 60, h - 90, 60); }, Style{orange, 4, 0.18, 0.25, 7});
    c.outlinedText("Plimo", w / 2, h / 2 - 22, 120, Rgb::hex(0xffffff), 5);
    c.shape([&] { starPath(c, w - 86, 78, 30, 13, 5); }, Style{kGold, 3, 0.2, 0.3, 3});
    c.outlinedText("games", w / 2, h - 36, 34, Rgb::hex(0xfbeedd), 3);
}

void paintTitle(const Canvas& c) {
    const double w = c.width(), h = c.height();
    fourOfAKind(c, 7, w / 2, h / 2 - 6, 0.62, 16);
    c.outlinedText("Zib's", w / 2, h / 2 + 40, 150, kGold, 9);
    {
        Saved s(c);
        cairo_new_path(c.cr());
        // A faint white copy, 6 pixels higher than the gold lettering and painted over it, gives
        // the letters a sheen.
        c.text("Zib's", w / 2, h / 2 + 34, 150, Rgb::hex(0xffffff, 0.25));
    }
}

void planks(const Canvas& c, double y0, double y1) {
    const double w = c.width();
    Rng rng(5);
    // The last plank may run past the right edge, where the canvas cuts it off: at a width of 1024
    // the twelfth starts at 946 and would end at 1032.
    for (double x = 0; x < w; x += 86) {
        const Rgb plank = kWood.mix(Rgb::hex(0x7a4420), rng.range(0, 0.6));
        cairo_new_path(c.cr());
        cairo_rectangle(c.cr(), x, y0, 86, y1 - y0);
        c.fill(plank);
        for (int i = 0; i < 7; ++i) {
            // Grain starts 8 to 78 pixels into the plank and drifts by at most 6, so it ends
            // between 2 and 84 and stays within the plank's 86.
            const double gx = x + rng.range(8, 78);
            c.line({{gx, y0}, {gx + rng.range(-6, 6), y1}}, plank.shade(0.3).alpha(0.25),
                   rng.range(1, 2.5));
        }
        // The seam goes on the plank's left edge, over the plank before it. On the right edge, the
        // next plank's fill would cover half of it.
        c.line({{x, y0}, {x, y1}}, kInk.alpha(0.6), 3);
    }
}

void paintMenuBackdrop(const Canvas& c) {
    const double w = c.width(), h = c.height();
    planks(c, 0, h);
    // A felt table top behind the mode buttons.
    c.shape([&] { c.roundedRect(24, 150, w - 48, 420, 40); }, Style{kFelt.shade(0.4), 4, 0, 0, 0});
    c.shape([&] { c.roundedRect(24, 144, w - 48, 414, 40); }, Style{kFelt, 4, 0.2, 0.15, 6});
    {
        Saved s(c);
        cairo_new_path(c.cr());
        c.roundedRect(24, 144, w - 48, 414, 40);
        cairo_clip(c.cr());
        cairo_new_path(c.cr());
        // The pale line runs 20 pixels inside the table top on every side: 44 against 24 across,
        // 164 against 144 at the top, 538 against 558 at the bottom.
        c.roundedRect(44, 164, w - 88, 374, 28);
        c.stroke(Rgb::hex(0xffffff, 0.12), 3);
    }
    c.outlinedText("Zib's", w / 2, 104, 78, kGold, 6);
    for (double x : {w / 2 - 170, w / 2 + 170}) {
        c.shape([&] { suitPath(c, x < w / 2 ? Suit::Spade : Suit::Heart, x, 104, 40); },
                Style{x < w / 2 ? Rgb::hex(0x2a2a3a) : Rgb::hex(0xe0343a), 3, 0.2, 0.3, 3});
    }
}

// A mode tile: a coloured panel, an emblem in its upper part, a band for the caption.
template <class Emblem>
void modeTile(const Canvas& c, const Rgb& colour, Emblem emblem) {
    const double w = c.width(), h = c.height();
    c.shape([&] { c.roundedRect(5, 10, w - 10, h - 14, 26); },
            Style{colour.shade(0.4), 3.5, 0, 0, 0});
    c.shape([&] { c.roundedRect(5, 4, w - 10, h - 14, 26); }, Style{colour, 3.5, 0.18, 0.25, 6});
    {
        Saved s(c);
        cairo_new_path(c.cr());
        c.roundedRect(5, 4, w - 10, h - 14, 26);
        cairo_clip(c.cr());
        cairo_new_path(c.cr());
        // The rectangle is deliberately taller than what is left of the tile; the clip trims it to
        // the panel's rounded corners. In a tile 215 high the panel ends at 205, so the band is 63
        // pixels high.
        cairo_rectangle(c.cr(), 0, 142, w, h);
        c.fill(colour.shade(0.35));
        c.line({{0, 142}, {w, 142}}, kInk, 3.5);
    }
    Saved s(c);
    // The emblem's origin is halfway across and 74 pixels down, about midway between the panel's
    // top at 4 and the band at 142. An emblem reaching more than 68 below its origin would run
    // into the caption band.
    cairo_translate(c.cr(), w / 2, 74);
    emblem();
}

void paintAdventureTile(const Canvas& c) {
    modeTile(c, Rgb::hex(0x3aa0c8), [&] {
        // A map with a dotted road to a flag.
        c.shape(
            [&] {
                c.polygon({{-70, -40},
                           {-24, -52},
                           {24, -40},
                           {70, -52},
                           {70, 44},
                           {24, 56},
                           {-24, 44},
                           {-70, 56}});
            },
            Style{Rgb::hex(0xf6e2b0), 3.5, 0.15, 0.2, 4});
        c.line({{-24, -52}, {-24, 44}}, Rgb::hex(0xc8a46a), 2);
        c.line({{24, -40}, {24, 56}}, Rgb::hex(0xc8a46a), 2);
        for (int i = 0; i < 7; ++i) {
            cairo_new_path(c.cr());
            // The road climbs from (-52, 30) to (32, -24), just short of the flag's pole at 44.
            // Odd dots drop by 6, which makes it wind.
            c.ellipse(-52 + i * 14, 30 - i * 9 + (i % 2) * 6, 3.2, 3.2);
            c.fill(Rgb::hex(0xd0343a));
        }
        c.line({{44, -30}, {44, 2}}, kInk, 3);
        c.shape(
            [&] {
                c.polygon({{44, -32}, {66, -24}, {44, -16}});
            },
            Style{Rgb::hex(0xe0343a), 2.5, 0.1, 0, 2});
    });
}

void paintChallengeTile(const Canvas& c) {
    modeTile(c, Rgb::hex(0xd0343a), [&] {
        c.shape(
            [&] {
                c.polygon({{-46, -52}, {46, -52}, {38, -4}, {14, 16}, {-14, 16}, {-38, -4}});
            },
            Style{kGold, 3.5, 0.22, 0.3, 5});
        for (int side : {-1, 1}) {
            cairo_new_path(c.cr());
            // Angles grow clockwise on screen, so the left handle goes from 90 to 270 degrees
            // through the left, and the right one from -90 to 90. Both arcs thus bulge away from
            // the cup.
            cairo_arc(c.cr(), side * 46, -34, 16, side < 0 ? kPi * 0.5 : -kPi * 0.5,
                      side < 0 ? kPi * 1.5 : kPi * 0.5);
            c.stroke(kInk, 9);
            cairo_new_path(c.cr());
            cairo_arc(c.cr(), side * 46, -34, 16, side < 0 ? kPi * 0.5 : -kPi * 0.5,
                      side < 0 ? kPi * 1.5 : kPi * 0.5);
            c.stroke(kGold, 4);
        }
        c.shape([&] { c.roundedRect(-10, 14, 20, 22, 3); }, Style{kGold.shade(0.15), 3, 0.2, 0, 2});
        c.shape([&] { c.roundedRect(-34, 34, 68, 18, 5); },
                Style{Rgb::hex(0x7a4420), 3, 0.2, 0.2, 2});
        c.shape([&] { starPath(c, 0, -24, 18, 8, 5); }, Style{Rgb::hex(0xffffff), 2.5, 0.1, 0, 2});
    });
}

void paintTrainingTile(const Canvas& c) {
    modeTile(c, Rgb::hex(0x35b24a), [&] { fourOfAKind(c, 1, 0, -6, 0.42, 14); });
}

// A round menu button with its white emblem.
template <class Emblem>
void roundButton(const Canvas& c, const Rgb& colour, Emblem emblem) {
    // The 6 pixel margin leaves room for the dark disc, drawn 4 lower, and half its 3.5 outline.
    // On a canvas of 100, r is 44 and that disc ends at 98, or 99.75 with the outline.
    const double w = c.width(), h = c.height(), r = w / 2 - 6;
    c.shape([&] { c.ellipse(w / 2, h / 2 + 4, r, r); }, Style{colour.shade(0.4), 3.5, 0, 0, 0});
    c.shape([&] { c.ellipse(w / 2, h / 2, r, r); }, Style{colour, 3.5, 0.18, 0.25, 5});
    {
        Saved s(c);
        cairo_new_path(c.cr());
        // The gloss stays in the upper half of the disc: with r = 44 its centre is 19.8 above the
        // middle and its half height 16.7.
        c.ellipse(w / 2, h / 2 - r * 0.45, r * 0.7, r * 0.38);
        c.fill(Rgb::hex(0xffffff, 0.25));
    }
    Saved s(c);
    cairo_translate(c.cr(), w / 2, h / 2);
    emblem();
}

constexpr Rgb kWhite = Rgb::hex(0xffffff);

void paintInfoButton(const Canvas& c) {
    roundButton(c, Rgb::hex(0x2f8ae0), [&] { c.outlinedText("i", 0, 2, 64, kWhite, 3); });
}

void paintRulesButton(const Canvas& c) {
    roundButton(c, Rgb::hex(0x8a44d0), [&] {
        for (int side : {-1, 1})
            c.shape(
                [&] {
                    // The factor must be 30.0, not 30: side is an int variable, and braces refuse
                    // to narrow an int to the point's double.
                    c.polygon({{0, -20}, {side * 30.0, -26}, {side * 30.0, 22}, {0, 28}});
                },
                Style{kWhite, 3, 0.12, 0, 2});
        // The text lines rise 4 over 18 units, close to the 6 over 30 of the page edges, and use
        // the button's own purple so that they look cut into the page.
        for (int i = 0; i < 3; ++i)
            for (int side : {-1, 1})
                c.line({{side * 6.0, -10.0 + i * 12}, {side * 24.0, -14.0 + i * 12}},
                       Rgb::hex(0x8a44d0), 2.5);
    });
}

void paintTutorialButton(const Canvas& c) {
    roundButton(c, Rgb::hex(0x1e9e8e), [&] {
        c.shape([&] { c.roundedRect(-18, -2, 36, 22, 6); }, Style{kInk.tint(0.2), 3, 0, 0.2, 2});
        c.shape(
            [&] {
                c.polygon({{0, -26}, {36, -10}, {0, 6}, {-36, -10}});
            },
            Style{Rgb::hex(0x3a3450), 3, 0.15, 0.25, 3});
        c.line({{28, -8}, {28, 18}}, kGold, 3);
        c.shape([&] { c.ellipse(28, 20, 5, 5); }, Style{kGold, 2, 0, 0.3, 1});
    });
}

void paintAchievementsButton(const Canvas& c) {
    roundButton(c, Rgb::hex(0xf2a51e), [&] {
        c.shape([&] { c.roundedRect(-30, -10, 60, 34, 5); },
                Style{Rgb::hex(0x9a5a2c), 3, 0.2, 0.2, 3});
        // The lid ends at -8 and the body starts at -10, so the lid covers the body's top edge;
        // the clasp is drawn last because it bridges the two.
        c.shape([&] { c.roundedRect(-32, -26, 64, 18, 8); },
                Style{Rgb::hex(0xb8733a), 3, 0.15, 0.25, 3});
        c.shape([&] { c.roundedRect(-7, -14, 14, 16, 3); }, Style{kGold, 2.5, 0.2, 0.3, 2});
    });
}

void paintWheelButton(const Canvas& c) {
    roundButton(c, Rgb::hex(0xe0343a), [&] {
        const Rgb sectors[4] = {kGold, Rgb::hex(0x2f8ae0), Rgb::hex(0x35b24a), Rgb::hex(0xffffff)};
        for (int i = 0; i < 8; ++i) {
            cairo_new_path(c.cr());
            cairo_move_to(c.cr(), 0, 0);
            cairo_arc(c.cr(), 0, 0, 30, i * kPi / 4, (i + 1) * kPi / 4);
            cairo_close_path(c.cr());
            // Eight sectors of 45 degrees take four colours twice, so opposite sectors match.
            c.fill(sectors[i % 4]);
        }
        cairo_new_path(c.cr());
        c.ellipse(0, 0, 30, 30);
        c.stroke(kInk, 3.5);
        c.shape([&] { c.ellipse(0, 0, 7, 7); }, Style{kInk.tint(0.3), 2.5, 0, 0.3, 1});
        c.shape([&] { c.polygon({{-7, -40}, {7, -40}, {0, -26}}); }, Style{kWhite, 2.5, 0, 0, 1});
    });
}

void paintOptionsButton(const Canvas& c) {
    roundButton(c, Rgb::hex(0x6a7484), [&] {
        c.shape(
            [&] {
                for (int i = 0; i < 8; ++i) {
                    // The turn is undone after each tooth, so i * 45 degrees counts from upright
                    // and does not add up. The rectangles survive this because cairo does not save
                    // the path with the state, and the disc then joins them in one shape.
                    Saved s(c);
                    cairo_rotate(c.cr(), i * kPi / 4);
                    cairo_rectangle(c.cr(), -7, -34, 14, 14);
                }
                c.ellipse(0, 0, 24, 24);
            },
            Style{kWhite, 3, 0.12, 0, 2});
        // The hub takes the button's grey, so it reads as a hole through the gear.
        c.shape([&] { c.ellipse(0, 0, 9, 9); }, Style{Rgb::hex(0x6a7484), 2.5, 0, 0, 0});
    });
}

void paintBadge(const Canvas& c) {
    const double w = c.width(), h = c.height();
    c.shape([&] { c.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4); },
            Style{Rgb::hex(0xe83a2a), 3, 0.2, 0.3, 3});
    c.outlinedText("!", w / 2, h / 2 + 1, 30, kWhite, 2);
}

void paintAdvertButton(const Canvas& c) {
    paintButton(c, Rgb::hex(0xf0f0f0));
    // The emblem's centre is raised 4 pixels from the canvas's middle, and both the screen and its
    // play triangle follow it.
    const double cx = c.width() / 2.0, cy = c.height() / 2.0 - 4;
    c.shape([&] { c.roundedRect(cx - 34, cy - 20, 68, 40, 8); },
            Style{Rgb::hex(0x5a5a66), 3, 0, 0.2, 2});
    c.shape(
        [&] {
            c.polygon({{cx - 10, cy - 12}, {cx + 14, cy}, {cx - 10, cy + 12}});
        },
        Style{kWhite, 2.5, 0, 0, 1});
}

void paintLivesHeart(const Canvas& c) {
    c.shape([&] { suitPath(c, Suit::Heart, c.width() / 2.0, c.height() / 2.0, 84); },
            Style{Rgb::hex(0xe83a4a), 4, 0.25, 0.35, 6});
}

void paintIcon(const Canvas& c) {
    const double w = c.width();
    // Width is used for the height as well, so this painter needs a square canvas, as its 256 by
    // 256 job gives it.
    c.shape([&] { c.roundedRect(8, 8, w - 16, w - 16, 48); }, Style{kFelt, 6, 0.2, 0.2, 8});
    fourOfAKind(c, 1, w / 2, w / 2 - 24, 0.78, 15);
}

// Pictures of the tutorial levels' lessons.
void paintLessonCards(const Canvas& c) {
    fourOfAKind(c, 7, c.width() / 2.0, c.height() / 2.0 - 26, 0.8, 14);
}

// A finger tapping: a hand pointing up, its tip at (x, y), with the rings of the tap.
void tappingHand(const Canvas& c, double x, double y) {
    for (int i = 1; i <= 2; ++i) {
        cairo_new_path(c.cr());
        // The inner ring has radii 23 and 13 at 0.65 opacity, the outer one 34 and 19 at 0.4, so
        // the tap fades outwards.
        c.ellipse(x, y, 12.0 + i * 11, 7.0 + i * 6);
        c.stroke(Rgb::hex(0xffffff, 0.9 - i * 0.25), 4);
    }
    const Rgb skin = Rgb::hex(0xf6c8a0);
    c.shape([&] { c.roundedRect(x - 9, y - 4, 18, 54, 9); }, Style{skin, 3.5, 0.12, 0.2, 2});
    // The palm starts 30 below the tip while the finger reaches down to 50, so the palm must come
    // second to hide the finger's lower end.
    c.shape([&] { c.roundedRect(x - 12, y + 30, 50, 52, 18); }, Style{skin, 3.5, 0.15, 0.2, 3});
    for (int i = 0; i < 3; ++i)
        c.line({{x + 2.0 + i * 12, y + 34}, {x + 2.0 + i * 12, y + 46}}, skin.shade(0.35), 2.5);
}

// One of the table's call buttons, as the lesson points at it.
void lessonButton(const Canvas& c, const Rgb& colour) {
    const double w = c.width(), h = c.height();
    {
        Saved s(c);
        cairo_translate(c.cr(), w / 2 - 110, 28);
        const double bw = 220, bh = 86, r = (bh - 14) / 2;
        c.shape([&] { c.roundedRect(0, 9, bw, bh - 13, r); },
                Style{colour.shade(0.35), 3.5, 0, 0, 0});
        c.shape([&] { c.roundedRect(0, 4, bw, bh - 16, r); }, Style{colour, 3.5, 0.15, 0.2, 5});
        cairo_new_path(c.cr());
        c.roundedRect(r * 0.4, 10, bw - r * 0.8, 24, 12);
        c.fill(Rgb::hex(0xffffff, 0.3));
    }
    // The move to the button's corner has ended, so these are canvas coordinates: 40 right of the
    // middle and at 74, on the button's face, which spans 32 to 102.
    tappingHand(c, w / 2 + 40, 74);
    (void)h;
}

void paintLessonSign(const Canvas& c) {
    lessonButton(c, Rgb::hex(0x2f8ae0));
}

void paintLessonZib(const Canvas& c) {
    lessonButton(c, Rgb::hex(0xf28a1e));
}

void paintLessonCounter(const Canvas& c) {
    lessonButton(c, Rgb::hex(0xe0343a));
}

void paintLessonPartner(const Canvas& c) {
    Pose pose;
    pose.mood = Mood::Happy;
    paintHead(c, partner(), pose, {c.width() / 2.0, c.height() / 2.0 + 4}, 1.0);
}

}  // namespace

// Each name without ".png" must match the picture list letter for letter, or jobsMatchList fails.
// Sizes can't be changed alone, because painters mix canvas fractions with fixed pixels: the table
// top in MenuFond.png ends at 570 whatever the canvas height.
void addMenuArt(std::vector<Job>& jobs) {
    jobs.push_back({"Icone.png", 256, 256, paintIcon});
    jobs.push_back({"IntroFond.png", 1024, 600, paintIntroBackdrop});
    jobs.push_back({"IntroLogo.png", 520, 300, paintStudioMark});
    jobs.push_back({"Titre.png", 640, 300, paintTitle});
    jobs.push_back({"MenuFond.png", 1024, 600, paintMenuBackdrop});
    jobs.push_back({"BoutonAventure.png", 240, 215, paintAdventureTile});
    jobs.push_back({"BoutonTournoi.png", 240, 215, paintChallengeTile});
    jobs.push_back({"BoutonEntrainement.png", 240, 215, paintTrainingTile});
    jobs.push_back({"BoutonInfos.png", 100, 100, paintInfoButton});
    jobs.push_back({"BoutonRegles.png", 100, 100, paintRulesButton});
    jobs.push_back({"BoutonTuto.png", 100, 100, paintTutorialButton});
    jobs.push_back({"BoutonSucces.png", 100, 100, paintAchievementsButton});
    jobs.push_back({"BoutonRoue.png", 100, 100, paintWheelButton});
    jobs.push_back({"BoutonOptions.png", 100, 100, paintOptionsButton});
    jobs.push_back({"Warning.png", 44, 44, paintBadge});
    jobs.push_back({"BoutonPub.png", 240, 76, paintAdvertButton});
    jobs.push_back({"CoeurVie.png", 110, 100, paintLivesHeart});
    jobs.push_back({"MessageCartes.png", 420, 220, paintLessonCards});
    jobs.push_back({"MessageSigne.png", 300, 200, paintLessonSign});
    jobs.push_back({"MessagePartenaire.png", 300, 220, paintLessonPartner});
    jobs.push_back({"MessageZib.png", 300, 200, paintLessonZib});
    jobs.push_back({"MessageContrezibs.png", 300, 200, paintLessonCounter});
}

}  // namespace artgen
