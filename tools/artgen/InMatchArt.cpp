#include "InMatchArt.h"

#include "Ui.h"

namespace artgen {

namespace {

// A cream card with a soft inner rim, for a sign toggle that holds a figure.
void paintSignCard(const Canvas& c) {
    const double w = c.width(), h = c.height();
    c.shape([&] { c.roundedRect(4, 6, w - 8, h - 8, 16); }, Style{Rgb::hex(0xc8a46a), 3, 0, 0, 0});
    c.shape([&] { c.roundedRect(4, 3, w - 8, h - 9, 16); },
            Style{Rgb::hex(0xf6e6c4), 3, 0.1, 0.2, 4});
    cairo_new_path(c.cr());
    c.roundedRect(12, 11, w - 24, h - 25, 11);
    c.stroke(Rgb::hex(0xc8a46a, 0.6), 2);
}

// The round menu button of the table: three bars on a wooden disc.
void paintMenuButton(const Canvas& c) {
    const double w = c.width(), h = c.height();
    const Rgb wood = Rgb::hex(0x9a5a2c);
    c.shape([&] { c.ellipse(w / 2, h / 2 + 2, w / 2 - 4, h / 2 - 4); },
            Style{wood.shade(0.35), 3, 0, 0, 0});
    c.shape([&] { c.ellipse(w / 2, h / 2 - 1, w / 2 - 4, h / 2 - 5); },
            Style{wood, 3, 0.2, 0.25, 4});
    for (int i = -1; i <= 1; ++i) {
        const double y = h / 2 - 1 + i * 10;
        c.line({{w * 0.3, y}, {w * 0.7, y}}, kInk, 8);
        c.line({{w * 0.3, y}, {w * 0.7, y}}, Rgb::hex(0xfbf0d4), 5);
    }
}

}  // namespace

void addInMatchArt(std::vector<Job>& jobs) {
    jobs.push_back({"PopupMenu.png", 770, 552, paintPopup});
    jobs.push_back(
        {"Onglet.png", 220, 72, [](const Canvas& c) { paintButton(c, Rgb::hex(0xa8605e)); }});
    jobs.push_back(
        {"OngletActif.png", 220, 72, [](const Canvas& c) { paintButton(c, Rgb::hex(0xf28a1e)); }});
    jobs.push_back({"CaseSigne.png", 150, 226, paintSignCard});
    jobs.push_back({"BoutonMenu.png", 60, 60, paintMenuButton});
}

}  // namespace artgen
