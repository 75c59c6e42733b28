/*
 * Paints the arm sheets of the seated figures: for each outfit one cell with the arm at rest and
 * one with it holding cards. A pose gives the shoulder, elbow and hand; the holding pose takes its
 * hand from the figure table and works out the elbow from the limb lengths. The limbs are then
 * laid down from shoulder to hand, each part covering the end of the one before.
 */
#include <cmath>

#include "Bodies.h"
#include "Outfit.h"
#include "table/rules/FigureArt.h"

namespace artgen {

namespace {

// Limb lengths used to solve the elbow. The rest pose agrees with them: its upper arm measures
// about 84.4 and its forearm about 78.1.
constexpr double kUpperArm = 84;
constexpr double kForearm = 78;
// Where the hand holds the dealt cards, which stand in it, from the cards' landing point.
constexpr Vec2 kGrip{12, 10};

// Joint positions in the cell's own coordinates, with y pointing down.
struct ArmPose {
    Vec2 shoulder;
    Vec2 elbow;
    Vec2 hand;
};

ArmPose restPose() {
    return {{-4, -56}, {-24, 26}, {52, 44}};
}
ArmPose holdPose() {
    return {{-4, -56}, {-30, 26}, {34, -6}};
}

// The elbow between shoulder and hand, hanging below the line between them.
Vec2 elbowFor(Vec2 shoulder, Vec2 hand) {
    const Vec2 d = hand - shoulder;
    const double len = d.length();
    // A hand at or beyond full reach (161 or more) has no bent elbow, and a length near zero would
    // break the divisions below. The elbow then sits on the straight line, at 84/162 of the way.
    if (len >= kUpperArm + kForearm - 1 || len < 1)
        return shoulder + d * (kUpperArm / (kUpperArm + kForearm));
    // The elbow is where a circle of 84 around the shoulder meets one of 78 around the hand; a is
    // the distance along the line and h the distance off it. For a hand 100 to the right, a is
    // 54.86 and h about 63.6, so the elbow lands at (54.86, 63.6) from the shoulder.
    const double a = (kUpperArm * kUpperArm - kForearm * kForearm + len * len) / (2 * len);
    // A hand closer than 6, the difference of the two lengths, makes the circles miss each other;
    // the max keeps the root from a negative number.
    const double h = std::sqrt(std::max(0.0, kUpperArm * kUpperArm - a * a));
    const Vec2 mid = shoulder + d * (a / len);
    const Vec2 perp{-d.y / len, d.x / len};
    const Vec2 one = mid + perp * h, other = mid - perp * h;
    // The larger y is the lower point. A vertical arm gives two equal heights and takes the
    // second.
    return one.y > other.y ? one : other;
}

// The arm holding the pair's dealt cards where they land (the left seat's drawing; the
// right seat shows it mirrored).
ArmPose holdPoseFor(int sheet, int frame) {
    ArmPose p = holdPose();
    for (const zibs::FigureArtRow& r : zibs::figureArtRows()) {
        if (r.bodySheet != sheet || r.bodyFrame != frame) continue;
        // Moves the card's landing point into the arm's coordinates and adds the grip: a card 30
        // right of and 20 above the left arm puts the hand at (42, -10). With several matching
        // rows the last one counts, and with none the fixed pose stays.
        p.hand = Vec2{r.card.x - r.leftArm.x, r.card.y - r.leftArm.y} + kGrip;
        p.elbow = elbowFor(p.shoulder, p.hand);
    }
    return p;
}

// A limb segment: an ink stroke under a coloured stroke, with a light line.
void segment(const Canvas& c, Vec2 a, Vec2 b, double width, const Rgb& col) {
    // The ink is 7 wider than the colour, which leaves an outline of 3.5 on each side. The two
    // ends must differ, since the length is divided by below.
    c.line({a, b}, kInk, width + 7);
    c.line({a, b}, col, width);
    const Vec2 d = b - a;
    const double len = d.length();
    const Vec2 n{-d.y / len, d.x / len};
    // The sign is chosen so that the offset never points down, which keeps the light on the upper
    // side whichever way the limb runs.
    const Vec2 off = n * (width * 0.28) * (n.y < 0 ? 1.0 : -1.0);
    c.line({a + off + d * 0.1, b + off - d * 0.1}, col.tint(0.22), width * 0.22);
}

void stripes(const Canvas& c, Vec2 a, Vec2 b, double width, const Rgb& col) {
    const Vec2 d = b - a;
    const double len = d.length();
    const Vec2 n{-d.y / len * width * 0.5, d.x / len * width * 0.5};
    // Four stripes, at 0.12, 0.34, 0.56 and 0.78 of the limb; the next would fall at its very end.
    for (double t = 0.12; t < 0.95; t += 0.22) {
        const Vec2 m = a + d * t;
        c.line({m - n, m + n}, col, 7);
    }
}

Rgb sleeveOf(const Outfit& o) {
    switch (o.garment) {
        case Garment::Waistcoat:
        case Garment::SharpVest:
        case Garment::Stripes:
            // For Stripes this is only the ground colour; arm() lays bands of the main colour over
            // it.
            return o.accent;
        case Garment::Chassis:
        case Garment::ChassisLit:
            return o.main.tint(0.1);
        default:
            return o.main;
    }
}

void hand(const Canvas& c, Vec2 at, const Outfit& o, bool holding) {
    const bool robot = o.garment == Garment::Chassis || o.garment == Garment::ChassisLit;
    if (robot) {
        c.shape([&] { c.ellipse(at.x, at.y, 13, 13); }, Style{o.main.shade(0.1), 3, 0.2, 0.2, 3});
        c.shape(
            [&] {
                c.polygon({{at.x + 6, at.y - 8}, {at.x + 24, at.y - 16}, {at.x + 20, at.y - 4}});
            },
            Style{o.main, 3, 0, 0, 0});
        c.shape(
            [&] {
                c.polygon({{at.x + 6, at.y + 8}, {at.x + 24, at.y + 14}, {at.x + 20, at.y + 2}});
            },
            Style{o.main, 3, 0, 0, 0});
        // The claw looks the same at rest and holding, so the flag plays no part for robots.
        return;
    }
    c.shape([&] { c.ellipse(at.x + 2, at.y, 19, 16); }, Style{o.skin, 3.2, 0.2, 0.2, 3});
    // Holding pulls the thumb back by 10 and up by 2, towards the cards.
    const Vec2 thumb = holding ? Vec2{at.x - 2, at.y - 16} : Vec2{at.x + 8, at.y - 14};
    c.shape([&] { c.ellipse(thumb.x, thumb.y, 7, 9); }, Style{o.skin, 3, 0.1, 0, 2});
    for (int i = 0; i < 3; ++i) {
        const double y = at.y - 6 + i * 6.0;
        c.line({{at.x + 9, y}, {at.x + 17, y}}, o.skin.shade(0.35), 2);
    }
}

void cuff(const Canvas& c, Vec2 elbow, Vec2 wrist, const Outfit& o) {
    const Vec2 d = wrist - elbow;
    // The cuff covers 78 to 90 percent of the forearm, so it must be painted after the sleeve and
    // before the hand.
    const Vec2 at = elbow + d * 0.78;
    const Rgb col = o.garment == Garment::Jersey ? o.accent : sleeveOf(o).shade(0.15);
    segment(c, at, elbow + d * 0.9, 32, col);
}

void arm(const Canvas& c, const Outfit& o, const ArmPose& p, bool holding) {
    const Rgb sleeve = sleeveOf(o);
    segment(c, p.shoulder, p.elbow, 42, sleeve);
    if (o.garment == Garment::Stripes) stripes(c, p.shoulder, p.elbow, 42, o.main);
    segment(c, p.elbow, p.hand, 34, sleeve);
    if (o.garment == Garment::Stripes) stripes(c, p.elbow, p.hand, 34, o.main);
    // Covers the ink that the forearm's end leaves across the upper arm, so that the elbow reads
    // as one piece.
    c.shape([&] { c.ellipse(p.elbow.x, p.elbow.y, 19, 19); }, Style{sleeve, 0, 0, 0, 0});
    cuff(c, p.elbow, p.hand, o);
    hand(c, p.hand, o, holding);
}

void glove(const Canvas& c, Vec2 at, bool holding) {
    const Rgb red = Rgb::hex(0xd82a2a);
    c.shape([&] { c.roundedRect(at.x - 20, at.y - 15, 20, 30, 6); },
            Style{Rgb::hex(0xf8f8f8), 3, 0.1, 0, 2});
    c.shape([&] { c.ellipse(at.x + 12, at.y, 25, 22); }, Style{red, 3.5, 0.25, 0.3, 5});
    const Vec2 thumb = holding ? Vec2{at.x + 2, at.y - 18} : Vec2{at.x + 16, at.y - 17};
    c.shape([&] { c.ellipse(thumb.x, thumb.y, 12, 9); }, Style{red, 3, 0.2, 0.2, 3});
    c.line({{at.x + 2, at.y + 8}, {at.x + 24, at.y + 10}}, red.shade(0.4), 2.5);
}

}  // namespace

void paintArmSheet(const Canvas& c, int sheet) {
    for (int f = 0; f < 8; ++f) {
        const Outfit o = outfitOf(sheet, f);
        c.inCell(2 * f, 16, kArm, kArmH, [&] { arm(c, o, restPose(), false); });
        // Even cells rest and odd cells hold: outfit 3 fills cells 6 and 7.
        c.inCell(2 * f + 1, 16, kArm, kArmH, [&] { arm(c, o, holdPoseFor(sheet, f), true); });
    }
}

void paintChampionArms(const Canvas& c) {
    const Outfit o = outfitOf(2, 7);
    for (int f = 0; f < 2; ++f) {
        // The same sheet and frame as the outfit above; the two must change together or the glove
        // misses that figure's cards.
        ArmPose p = f == 0 ? restPose() : holdPoseFor(2, 7);
        // The glove reaches 37 past the hand point and a bare hand only 21, so moving back by 16
        // makes both end at the same place. The holding hand is not moved, since it has to meet
        // the cards.
        if (f == 0) p.hand = p.hand - Vec2{16, 0};
        c.inCell(f, 2, kArm, kArmH, [&] {
            segment(c, p.shoulder, p.elbow, 42, o.main);
            segment(c, p.elbow, p.hand, 32, o.skin);
            // Painted over the bare forearm, so the sleeve ends in a round edge at the elbow.
            c.shape([&] { c.ellipse(p.elbow.x, p.elbow.y, 19, 19); }, Style{o.main, 0, 0, 0, 0});
            glove(c, p.hand, f == 1);
        });
    }
}

}  // namespace artgen
