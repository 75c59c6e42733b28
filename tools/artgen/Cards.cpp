/*
 * Paints playing cards as vector pictures around a centre at the origin, with y growing downward.
 * Each face starts from the same blank card, then gets a frame, centre art and finally marks in
 * two opposite corners. Painting order is the only layering, so later calls cover earlier ones.
 * Rotations, shifts and clips are wrapped in Saved scopes and so end with the step that needs
 * them. The sheet painter places the faces, the joker and the back in numbered cells, and the
 * stock pile reuses the back.
 */
#include "Cards.h"

#include <string>

namespace artgen {

namespace {

// Half sizes: the card is 134 by 190, which leaves 3 units free on each side of a 140 by 196 cell.
constexpr double kHalfW = 67;
constexpr double kHalfH = 95;
constexpr Rgb kPaper = Rgb::hex(0xfffcf4);

void cardBlank(const Canvas& c) {
    c.shape([&] { c.roundedRect(-kHalfW, -kHalfH, 2 * kHalfW, 2 * kHalfH, 13); },
            Style{kPaper, 3, 0.07, 0, 4});
}

std::string rankText(int value) {
    switch (value) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(value);
    }
}

// Rank and suit in the top-left corner; drawn again turned for the bottom right.
void cornerIndex(const Canvas& c, int value, Suit suit) {
    // The rank "10" is the one text here with two characters, so it alone is squeezed to 0.78 of
    // its width to stay in the corner.
    const Rgb col = suitColour(suit);
    const std::string rank = rankText(value);
    for (int turn = 0; turn < 2; ++turn) {
        Saved s(c);
        cairo_rotate(c.cr(), turn * kPi);
        c.text(rank, -45, -64, 42, col, rank.size() > 1 ? 0.78 : 1.0);
        // Cairo does not save the current path with the rest of its state, so it is cleared before
        // the suit is added and filled.
        cairo_new_path(c.cr());
        suitPath(c, suit, -45, -30, 25);
        c.fill(col);
    }
}

void innerFrame(const Canvas& c, const Rgb& col) {
    cairo_new_path(c.cr());
    c.roundedRect(-kHalfW + 7, -kHalfH + 7, 2 * kHalfW - 14, 2 * kHalfH - 14, 8);
    c.stroke(col.tint(0.72), 1.5);
}

void bigPip(const Canvas& c, Suit suit, double size) {
    c.shape([&] { suitPath(c, suit, 0, 0, size); }, Style{suitColour(suit), 3, 0.25, 0.35, 4});
}

void aceCentre(const Canvas& c, Suit suit) {
    const Rgb col = suitColour(suit);
    cairo_new_path(c.cr());
    c.ellipse(0, 0, 40, 40);
    c.fill(col.tint(0.88));
    cairo_new_path(c.cr());
    c.ellipse(0, 0, 40, 40);
    c.stroke(col.tint(0.55), 2);
    bigPip(c, suit, 62);
}

void paintCard(const Canvas& c, int value, Suit suit) {
    cardBlank(c);
    innerFrame(c, suitColour(suit));
    // Values 2 to 10 show one large suit mark, not as many marks as the value; the corners alone
    // tell them apart.
    if (value == 1) {
        aceCentre(c, suit);
    } else if (value > 10) {
        paintCourt(c, value, suit);
    } else {
        bigPip(c, suit, 56);
    }
    cornerIndex(c, value, suit);
}

void jokerCard(const Canvas& c) {
    cardBlank(c);
    innerFrame(c, Rgb::hex(0x7b3fb5));
    {
        Saved up(c);
        cairo_translate(c.cr(), 0, -8);
        paintJokerFace(c);
    }
    // One colour for each letter of the word below; a longer word needs more entries here, as the
    // loop indexes both with i.
    const Rgb colours[] = {Rgb::hex(0xe0322f), Rgb::hex(0x2f8fe0), Rgb::hex(0x2aa84a),
                           Rgb::hex(0xf0a020), Rgb::hex(0x8a3fc8)};
    const std::string word = "JOKER";
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Five letters 18 apart run from -36 to 36, which centres the word on the card.
        const double x = -36 + 18 * static_cast<double>(i);
        c.outlinedText(word.substr(i, 1), x, 60, 24, colours[i], 2.2);
    }
    for (int turn = 0; turn < 2; ++turn) {
        Saved s(c);
        cairo_rotate(c.cr(), turn * kPi);
        c.shape([&] { starPath(c, -53, -80, 10, 4.5, 5); },
                Style{Rgb::hex(0xf5c02a), 2.5, 0.2, 0.3, 2});
    }
}

}  // namespace

Rgb suitColour(Suit suit) {
    return isRed(suit) ? Rgb::hex(0xd8263a) : Rgb::hex(0x1f2233);
}

void paintCardBack(const Canvas& c, double scale) {
    Saved s(c);
    cairo_scale(c.cr(), scale, scale);
    cardBlank(c);
    const Rgb red = Rgb::hex(0xb8282f);
    const auto inner = [&] {
        c.roundedRect(-kHalfW + 9, -kHalfH + 9, 2 * kHalfW - 18, 2 * kHalfH - 18, 8);
    };
    c.shape(inner, Style{red, 2.5, 0, 0, 0});
    {
        // The stripes and dots run well past the panel, so they are clipped to it; the clip ends
        // with this scope, before the gold border is drawn.
        Saved clip(c);
        cairo_new_path(c.cr());
        inner();
        cairo_clip(c.cr());
        for (int k = -12; k <= 12; ++k) {
            // The two stripes satisfy x - y = o and x + y = o, so stripes of both directions cross
            // where x and y are multiples of 8.
            const double o = k * 16.0;
            c.line({{o - 120, -120}, {o + 120, 120}}, red.shade(0.28), 3);
            c.line({{o + 120, -120}, {o - 120, 120}}, red.shade(0.28), 3);
        }
        for (int k = -12; k <= 12; ++k) {
            for (int j = -12; j <= 12; ++j) {
                // Crossings have k + j even: (8, 8) is one, (8, 0) is not. Testing against 0 also
                // works for negative odd sums, whose remainder is -1.
                if ((k + j) % 2 != 0) continue;
                cairo_new_path(c.cr());
                c.ellipse(k * 8.0, j * 8.0, 1.8, 1.8);
                c.fill(Rgb::hex(0xf0b45a));
            }
        }
    }
    cairo_new_path(c.cr());
    c.roundedRect(-kHalfW + 15, -kHalfH + 15, 2 * kHalfW - 30, 2 * kHalfH - 30, 6);
    c.stroke(Rgb::hex(0xf0b45a), 2);
    c.shape([&] { c.ellipse(0, 0, 34, 46); }, Style{Rgb::hex(0xf2b64b), 3, 0.2, 0.3, 4});
    c.shape([&] { c.ellipse(0, 0, 25, 36); }, Style{red, 2.5, 0.15, 0.1, 3});
    const Suit suits[] = {Suit::Heart, Suit::Spade, Suit::Diamond, Suit::Club};
    const Vec2 spots[] = {{0, -17}, {-11, 0}, {0, 17}, {11, 0}};
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(c.cr());
        suitPath(c, suits[i], spots[i].x, spots[i].y, 14);
        c.fill(Rgb::hex(0xfbe3b0));
    }
}

void paintCardSheet(const Canvas& c) {
    for (int value = 1; value <= 13; ++value) {
        for (int suit = 1; suit <= 4; ++suit) {
            // Value 1 with suit 1 gives frame 0 and value 13 with suit 4 gives 51, so 52 and 53
            // stay free for the two cards below.
            const int frame = 4 * (value - 1) + suit - 1;
            c.inCell(frame, 9, kCardW, kCardH,
                     [&] { paintCard(c, value, static_cast<Suit>(suit)); });
        }
    }
    c.inCell(52, 9, kCardW, kCardH, [&] { jokerCard(c); });
    c.inCell(53, 9, kCardW, kCardH, [&] { paintCardBack(c); });
}

void paintStockPile(const Canvas& c) {
    Saved s(c);
    cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0);
    // Runs from the deepest card to the top one, so each covers the one before; offsets go from
    // (-4.5, -2.8) at i = 3 to (0, 2) at i = 0.
    for (int i = 3; i >= 0; --i) {
        Saved layer(c);
        cairo_translate(c.cr(), -1.5 * i, -1.6 * i + 2);
        cairo_scale(c.cr(), 0.97, 0.97);
        paintCardBack(c);
    }
}

}  // namespace artgen
