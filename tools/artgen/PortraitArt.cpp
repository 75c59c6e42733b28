#include "PortraitArt.h"

#include "Characters.h"
#include "Head.h"

namespace artgen {

namespace {

constexpr int kColumns = 5;

// The two opponents side by side, the right one a little behind, both smiling.
void pairHeads(const Canvas& c, int pair, double scale) {
    Pose left;
    left.mood = Mood::Happy;
    left.yaw = 0.3;
    Pose right = left;
    right.yaw = -0.3;
    paintHead(c, opponent(pair, 3), right, {58 * scale, -4 * scale}, scale);
    paintHead(c, opponent(pair, 1), left, {-52 * scale, 6 * scale}, scale);
}

}  // namespace

int pairOfRecapPicture(int picture) {
    // Pictures 0 to 6 keep the recaps' own order; from 7 on the picture is the pair.
    static constexpr int kPairs[7] = {0, 4, 1, 2, 6, 3, 5};
    return picture < 7 ? kPairs[picture] : picture;
}

void paintPortraitSheet(const Canvas& c) {
    const double cw = c.width() / kColumns, ch = c.height() / 3.0;
    for (int pair = 0; pair < kPairCount; ++pair)
        c.inCell(pair, kColumns, cw, ch, [&] { pairHeads(c, pair, 0.92); });
}

void paintMapFigures(const Canvas& c) {
    const double cw = c.width() / kColumns, ch = c.height() / 3.0;
    for (int pair = 0; pair < kPairCount; ++pair) {
        c.inCell(pair, kColumns, cw, ch, [&] {
            c.shape([&] { c.ellipse(0, 8, cw * 0.46, ch * 0.42); },
                    Style{Rgb::hex(0xfbe7b0), 5, 0.18, 0.2, 6});
            Saved s(c);
            cairo_new_path(c.cr());
            c.ellipse(0, 8, cw * 0.46 - 3, ch * 0.42 - 3);
            cairo_clip(c.cr());
            pairHeads(c, pair, 0.9);
        });
    }
}

void paintRecapHead(const Canvas& c, int picture) {
    Saved s(c);
    cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0);
    // Drawn at the size the recaps' scales expect: a row's height at about 0.35.
    pairHeads(c, pairOfRecapPicture(picture), 0.5);
}

}  // namespace artgen
