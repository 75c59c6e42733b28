/*
 * Draws two flags and adds them as jobs. Both painters pass flagFrame a body that gets the card's
 * rectangle and fills it edge to edge; the frame clips that to rounded corners and then outlines
 * it.
 */
#include "OptionsArt.h"

#include "Shapes.h"

namespace artgen {

namespace {

// A waving flag on a rounded card, in the table's outlined cartoon style.
void flagFrame(const Canvas& c, const std::function<void(double, double, double, double)>& body) {
    // A 120 by 84 canvas gives a card of 104 by 64 at (8, 8), with room below for the dark slab 4
    // pixels lower.
    const double x = 8, y = 8, w = c.width() - 16, h = c.height() - 20;
    c.shape([&] { c.roundedRect(x, y + 4, w, h, 12); }, Style{Rgb::hex(0x3a2410), 3, 0, 0, 0});
    Saved s(c);
    c.roundedRect(x, y, w, h, 12);
    cairo_clip(c.cr());
    body(x, y, w, h);
    // The clip has to go before the outline is stroked, or the outer half of its 4 pixels would be
    // cut away.
    cairo_reset_clip(c.cr());
    c.roundedRect(x, y, w, h, 12);
    c.stroke(kInk, 4);
}

void paintFrenchFlag(const Canvas& c) {
    flagFrame(c, [&](double x, double y, double w, double h) {
        const Rgb bands[3] = {Rgb::hex(0x2a4fb8), Rgb::hex(0xffffff), Rgb::hex(0xe0343a)};
        for (int i = 0; i < 3; ++i) {
            // A third of 104 is 34.67, so bands meet between pixels; the extra pixel hides the
            // seam, and the clip trims the last band.
            cairo_rectangle(c.cr(), x + i * w / 3, y, w / 3 + 1, h);
            c.fill(bands[i]);
        }
    });
}

void paintEnglishFlag(const Canvas& c) {
    flagFrame(c, [&](double x, double y, double w, double h) {
        const Rgb blue = Rgb::hex(0x23357a), white = Rgb::hex(0xffffff), red = Rgb::hex(0xd8283a);
        cairo_rectangle(c.cr(), x, y, w, h);
        c.fill(blue);
        c.line({{x, y}, {x + w, y + h}}, white, h * 0.22);
        c.line({{x + w, y}, {x, y + h}}, white, h * 0.22);
        c.line({{x, y}, {x + w, y + h}}, red, h * 0.08);
        c.line({{x + w, y}, {x, y + h}}, red, h * 0.08);
        cairo_rectangle(c.cr(), x + w / 2 - h * 0.17, y, h * 0.34, h);
        cairo_rectangle(c.cr(), x, y + h / 2 - h * 0.17, w, h * 0.34);
        // Both bars are in one path, so a single fill paints the whole cross.
        c.fill(white);
        cairo_rectangle(c.cr(), x + w / 2 - h * 0.1, y, h * 0.2, h);
        cairo_rectangle(c.cr(), x, y + h / 2 - h * 0.1, w, h * 0.2);
        c.fill(red);
    });
}

}  // namespace

void addOptionsArt(std::vector<Job>& jobs) {
    jobs.push_back({"DrapeauFrancais.png", 120, 84, paintFrenchFlag});
    jobs.push_back({"DrapeauEnglish.png", 120, 84, paintEnglishFlag});
}

}  // namespace artgen
