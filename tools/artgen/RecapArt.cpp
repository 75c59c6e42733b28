/*
 * Paints the pictures for the score recaps: duo portraits in a glad and a beaten version, medals,
 * cups and a close button. The portraits share duoPortrait, which stacks frame, shoulders and
 * heads, while the rewards build on medal and cup with one set of metal colours. Apart from the
 * close button, the drawings are centred on the origin and placed by inCell, so they must fit
 * within half a cell on either side.
 */
#include "RecapArt.h"

#include "Characters.h"
#include "Head.h"
#include "Shapes.h"

#include <cstdint>

namespace artgen {

namespace {

// The frame reaches 128 sideways and 98 up and down, plus half its outline, so it fits in this
// cell.
constexpr double kPortraitW = 280;
constexpr double kPortraitH = 220;
constexpr Rgb kBronze = Rgb::hex(0xcd7f32);
constexpr Rgb kSilver = Rgb::hex(0xc8d2dc);
constexpr Rgb kGold = Rgb::hex(0xf6c02e);

// The frame a portrait sits in: warm when the duo is glad, cold when it is not.
void medallion(const Canvas& c, bool glad) {
    const Rgb top = glad ? Rgb::hex(0xffe08a) : Rgb::hex(0x9fb4c8);
    const Rgb bottom = glad ? Rgb::hex(0xf29a3a) : Rgb::hex(0x55677d);
    auto path = [&] { c.roundedRect(-128, -98, 256, 196, 28); };
    c.verticalGradient(path, top, bottom, -98, 98);
    path();
    c.stroke(kInk, 5);
    if (!glad) return;
    // A few sparks around the cheering heads.
    const Vec2 sparks[] = {{-104, -70}, {100, -66}, {-96, 62}, {104, 58}, {0, -84}};
    for (const Vec2& s : sparks)
        c.shape([&] { starPath(c, s.x, s.y, 11, 5, 5); }, Style{Rgb::hex(0xfff6d0), 2, 0, 0.2, 0});
}

// Shoulders under a head, cut off by the portrait's frame.
void shoulders(const Canvas& c, double x, const Rgb& shirt) {
    c.shape(
        [&] {
            // The lower corners lie at y = 100, past the clip at 96, so the bottom edge of the
            // shirt never shows.
            c.smoothClosed({{x - 62, 100}, {x - 50, 62}, {x, 46}, {x + 50, 62}, {x + 62, 100}},
                           0.5);
        },
        Style{shirt, 4, 0.22, 0.2, 4});
    c.flat([&] { c.polygon({{x - 12, 50}, {x + 12, 50}, {x, 68}}); }, shirt.tint(0.6), 2.5);
}

// Painted from back to front: the right figure's shoulders and head, then the left figure's, so
// the left one overlaps its partner. The glad flag picks the frame's colours and the tilt of the
// heads, while the mood is given separately.
void duoPortrait(const Canvas& c, const Character& left, const Character& right, Mood mood,
                 bool glad, const Rgb& leftShirt, const Rgb& rightShirt) {
    medallion(c, glad);
    Saved clip(c);
    // Two units inside the frame's path. The outline is 5 wide and covers 125.5 to 130.5 sideways,
    // so clipping at 126 leaves nearly all of it visible around the figures.
    c.roundedRect(-126, -96, 252, 192, 26);
    cairo_clip(c.cr());
    shoulders(c, 52, rightShirt);
    Pose pl;
    pl.mood = mood;
    pl.yaw = 0.3;
    pl.pitch = glad ? -0.1 : 0.18;  // heads up to cheer, down when beaten
    Pose pr = pl;
    pr.yaw = -0.3;
    {
        Saved s(c);
        paintHead(c, right, pr, {52, -4}, 0.72);
    }
    shoulders(c, -50, leftShirt);
    paintHead(c, left, pl, {-50, 4}, 0.72);
}

// Two crossing bands; the darker one is drawn second and lies in front.
void ribbon(const Canvas& c, const Rgb& colour) {
    c.flat([&] { c.polygon({{-34, -92}, {-8, -92}, {14, -20}, {-12, -20}}); }, colour, 3.5);
    c.flat(
        [&] {
            c.polygon({{34, -92}, {8, -92}, {-14, -20}, {12, -20}});
        },
        colour.shade(0.25), 3.5);
}

void medal(const Canvas& c, const Rgb& metal, const Rgb& band) {
    // The ribbon goes first, so that the disc hides its ends: they stop at y = -20 and the disc
    // starts at -36.
    ribbon(c, band);
    c.shape([&] { c.ellipse(0, 22, 58, 58); }, Style{metal, 4, 0.25, 0.35, 5});
    c.shape([&] { c.ellipse(0, 22, 40, 40); }, Style{metal.shade(0.15), 3, 0.1, 0.2, 3});
    c.shape([&] { starPath(c, 0, 24, 26, 11, 5); }, Style{metal.tint(0.45), 2.5, 0, 0, 0});
}

// A cup; size grows with the round reached.
void cup(const Canvas& c, const Rgb& metal, double size, bool star) {
    Saved s(c);
    // Scales around the origin, not the foot: the base at y = 88 moves up to about 72 at size
    // 0.82.
    cairo_scale(c.cr(), size, size);
    const Style body{metal, 4, 0.28, 0.35, 5};
    // Handles behind the bowl.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(c.cr());
        c.ellipse(side * 52, -30, 24, 28);
        c.stroke(kInk, 14);
        c.ellipse(side * 52, -30, 24, 28);
        c.stroke(metal, 8);
    }
    c.shape([&] { c.roundedRect(-44, 62, 88, 26, 6); }, Style{Rgb::hex(0x7a4a2a), 4, 0.2, 0.2, 3});
    c.shape([&] { c.polygon({{-12, 22}, {12, 22}, {18, 64}, {-18, 64}}); }, body);
    c.shape(
        [&] {
            c.smoothClosed({{-58, -66}, {58, -66}, {46, -10}, {16, 26}, {-16, 26}, {-46, -10}},
                           0.6);
        },
        body);
    if (star)
        c.shape([&] { starPath(c, 0, -24, 24, 10, 5); }, Style{Rgb::hex(0xfff6d0), 2.5, 0, 0, 0});
}

}  // namespace

void paintChallengePortraits(const Canvas& c, int pair) {
    static constexpr std::uint32_t kShirts[] = {0x8a44d0, 0xd8443a, 0x2f8ae0, 0x35b24a,
                                                0xf28a1e, 0x3a3a4a, 0x1fa59a, 0xb0306a};
    // The two colours are three places apart in a list of eight, so a duo never shares one: pair 6
    // takes entries 6 and 1. Pairs eight apart look alike in this, and the pair number must not be
    // negative.
    const Rgb one = Rgb::hex(kShirts[pair % 8]);
    const Rgb two = Rgb::hex(kShirts[(pair + 3) % 8]);
    const Character a = opponent(pair, 1);
    const Character b = opponent(pair, 3);
    // The glad version is frame 0 and the beaten one frame 1, the same order as in
    // paintOurPortraits.
    c.inCell(0, 2, kPortraitW, kPortraitH,
             [&] { duoPortrait(c, a, b, Mood::Happy, true, one, two); });
    c.inCell(1, 2, kPortraitW, kPortraitH,
             [&] { duoPortrait(c, a, b, Mood::Sad, false, one, two); });
}

void paintOurPortraits(const Canvas& c) {
    const Rgb shirt = Rgb::hex(0x2f6ad0);
    const Rgb partnerShirt = Rgb::hex(0x35b24a);
    c.inCell(0, 2, kPortraitW, kPortraitH,
             [&] { duoPortrait(c, player(), partner(), Mood::Happy, true, shirt, partnerShirt); });
    c.inCell(1, 2, kPortraitW, kPortraitH, [&] {
        // The beaten frame and head tilt are used here as well, but with a neutral face where the
        // opponents look sad.
        duoPortrait(c, player(), partner(), Mood::Neutral, false, shirt, partnerShirt);
    });
}

// A strip of six cells of 200. Medals come first, then cups, both from bronze to gold, so a cup
// sits three frames after the medal of its metal.
void paintRewards(const Canvas& c) {
    const Rgb red = Rgb::hex(0xd8443a);
    const Rgb blue = Rgb::hex(0x2f6ad0);
    c.inCell(0, 6, 200, 200, [&] { medal(c, kBronze, red); });
    c.inCell(1, 6, 200, 200, [&] { medal(c, kSilver, blue); });
    c.inCell(2, 6, 200, 200, [&] { medal(c, kGold, red); });
    c.inCell(3, 6, 200, 200, [&] { cup(c, kBronze, 0.82, false); });
    c.inCell(4, 6, 200, 200, [&] { cup(c, kSilver, 0.9, false); });
    c.inCell(5, 6, 200, 200, [&] { cup(c, kGold, 1.0, true); });
}

void paintCloseButton(const Canvas& c) {
    // Drawn around (32, 32) without a cell, so it expects a 64 x 64 canvas.
    c.shape([&] { c.ellipse(32, 32, 27, 27); }, Style{Rgb::hex(0xd8443a), 4, 0.25, 0.3, 4});
    c.line({{21, 21}, {43, 43}}, Rgb::hex(0xfff6ee), 7);
    c.line({{43, 21}, {21, 43}}, Rgb::hex(0xfff6ee), 7);
}

}  // namespace artgen
