/*
 * Paints the small pictures with fixed coordinates, drawing straight onto the canvas it is given.
 * The two call pictures share one bubble and one exclamation mark and differ in colour and number
 * of marks, while the faces come from paintHead. Later shapes cover earlier ones, so the drawing
 * order matters.
 */
#include "RecapArtObjects.h"

#include "Cards.h"
#include "Characters.h"
#include "Head.h"
#include "Shapes.h"

namespace artgen {

namespace {

// One card of four of a kind: a big seven and its suit.
void sevenOf(const Canvas& c, Suit suit) {
    c.shape([&] { c.roundedRect(-34, -48, 68, 96, 9); }, Style{Rgb::hex(0xfffcf4), 3.5, 0.1, 0, 3});
    c.outlinedText("7", -16, -26, 30, suitColour(suit), 0);
    c.shape([&] { suitPath(c, suit, 4, 12, 38); }, Style{suitColour(suit), 3, 0.25, 0.35, 3});
}

// A speech bubble with a mark inside, for a call.
void callBubble(const Canvas& c, const Rgb& colour) {
    const auto path = [&] {
        // The body's bottom edge is at y 116 and the tail starts at 110, so the two subpaths
        // overlap and leave no gap.
        c.roundedRect(14, 12, 172, 104, 34);
        cairo_move_to(c.cr(), 64, 110);
        cairo_curve_to(c.cr(), 54, 130, 38, 142, 18, 148);
        cairo_curve_to(c.cr(), 34, 136, 40, 124, 42, 110);
        cairo_close_path(c.cr());
    };
    c.shape(path, Style{colour, 4, 0.2, 0.25, 5});
}

void exclamation(const Canvas& c, double x, const Rgb& colour) {
    c.shape(
        [&] {
            c.polygon({{x - 9, 30}, {x + 9, 30}, {x + 5, 80}, {x - 5, 80}});
        },
        Style{colour, 3, 0, 0, 0});
    c.shape([&] { c.ellipse(x, 95, 8, 8); }, Style{colour, 3, 0, 0, 0});
}

}  // namespace

void paintObjectCards(const Canvas& c) {
    const Suit suits[] = {Suit::Heart, Suit::Club, Suit::Diamond, Suit::Spade};
    for (int i = 0; i < 4; ++i) {
        // Restores the transform after each card; without it the turns and shifts would add up
        // from card to card.
        Saved s(c);
        cairo_translate(c.cr(), 100, 128);
        cairo_rotate(c.cr(), (i - 1.5) * 0.3);
        // Moving up after the turn makes the cards swing about a point 10 units below their bottom
        // edge. The angles are -0.45, -0.15, 0.15 and 0.45 radians, which gives a hand fanned
        // evenly around the vertical.
        cairo_translate(c.cr(), 0, -58);
        sevenOf(c, suits[i]);
    }
}

void paintObjectSign(const Canvas& c) {
    Pose p;
    p.mood = Mood::Happy;
    p.yaw = 0.25;
    p.gaze = {0.6, 0};
    paintHead(c, player(), p, {92, 82}, 0.7);
    // Movement lines beside the face: a sign is being made.
    const Rgb lines = Rgb::hex(0xf28a1e);
    c.line({{152, 40}, {172, 28}}, lines, 6);
    c.line({{158, 64}, {184, 60}}, lines, 6);
    c.line({{152, 88}, {174, 98}}, lines, 6);
}

void paintObjectPartner(const Canvas& c) {
    Pose p;
    p.mood = Mood::Neutral;
    paintHead(c, partner(), p, {100, 82}, 0.72);
}

void paintObjectCall(const Canvas& c) {
    callBubble(c, Rgb::hex(0xf28a1e));
    exclamation(c, 100, Rgb::hex(0xfff6ee));
}

void paintObjectCounterCall(const Canvas& c) {
    callBubble(c, Rgb::hex(0xe0343a));
    exclamation(c, 84, Rgb::hex(0xfff6ee));
    exclamation(c, 116, Rgb::hex(0xfff6ee));
}

}  // namespace artgen
