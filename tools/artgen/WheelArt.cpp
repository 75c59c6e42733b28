#include <cmath>
#include <string>

#include "BoosterArt.h"
#include "Canvas.h"
#include "Ui.h"

namespace artgen {

namespace {

// The sectors clockwise from the pointer's side: the one a stop angle of 30 k + 1 brings
// under the pointer is sector k.
constexpr double kShift = 14;
constexpr const char* kSectors[12] = {"S", "-", "F", "J", "S", "F", "S", "-", "F", "J", "F", "-"};

Rgb sectorColour(const std::string& s) {
    if (s == "S") return Rgb::hex(0x8a44d0);
    if (s == "F") return Rgb::hex(0x3d8fe0);
    if (s == "J") return Rgb::hex(0xe0343a);
    return Rgb::hex(0xb9a88f);
}

const char* sectorText(const std::string& s) {
    return s == "S" ? "Signal" : s == "F" ? "Freeze" : s == "J" ? "Joker" : "x";
}

void paintWheel(const Canvas& c) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 10;
    cairo_t* cr = c.cr();
    c.shape([&] { c.ellipse(cx, cy, r + 6, r + 6); }, {Rgb::hex(0x9a5a2c)});
    for (int k = 0; k < 12; ++k) {
        // Turned by 30 k + 1 degrees clockwise, sector k spans the top. Each sector is
        // drawn turned by kShift so that a stop, always 0 to 2 degrees past a multiple of
        // 30, leaves the pointer near the middle of its sector rather than on an edge.
        double a1 = (-(30.0 * k + 30) + kShift - 90) * kPi / 180,
               a2 = (-30.0 * k + kShift - 90) * kPi / 180;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a1, a2);
        cairo_close_path(cr);
        c.fill(sectorColour(kSectors[k]));
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a1, a2);
        cairo_close_path(cr);
        c.stroke(kInk, 3);
        Saved s(c);
        double mid = (a1 + a2) / 2;
        cairo_translate(cr, cx + 0.66 * r * std::cos(mid), cy + 0.66 * r * std::sin(mid));
        cairo_rotate(cr, mid);
        c.outlinedText(sectorText(kSectors[k]), 0, 0, 24, Rgb::hex(0xffffff), 3);
    }
    c.shape([&] { c.ellipse(cx, cy, 34, 34); }, {Rgb::hex(0xffd23a)});
}

void paintPointer(const Canvas& c) {
    const double w = c.width(), h = c.height();
    c.shape([&] { c.polygon({{6, 6}, {w - 6, 6}, {w / 2, h - 6}}); }, {Rgb::hex(0xffd23a)});
}

void paintNothing(const Canvas& c) {
    const double w = c.width(), h = c.height();
    c.shape([&] { c.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4); }, {Rgb::hex(0xb9a88f)});
    c.line({{w * 0.3, h * 0.3}, {w * 0.7, h * 0.7}}, kInk, 6);
    c.line({{w * 0.7, h * 0.3}, {w * 0.3, h * 0.7}}, kInk, 6);
}

// The spin button at the wheel's hub: a gold disc with a turning arrow.
void paintSpinButton(const Canvas& c) {
    const double x = c.width() / 2.0, y = c.height() / 2.0, r = c.width() / 2.0 - 4;
    c.shape([&] { c.ellipse(x, y, r, r); }, {Rgb::hex(0xffd23a)});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.5, -kPi * 0.9, kPi * 0.4);
    c.stroke(kInk, 6);
    const Vec2 tip{x + r * 0.5 * std::cos(kPi * 0.4), y + r * 0.5 * std::sin(kPi * 0.4)};
    c.flat(
        [&] {
            c.polygon({{tip.x - 12, tip.y - 4}, {tip.x + 10, tip.y - 10}, {tip.x + 2, tip.y + 12}});
        },
        kInk, 0);
}

}  // namespace

void addWheelArt(std::vector<Job>& jobs) {
    jobs.push_back({"Roue.png", 440, 440, paintWheel});
    jobs.push_back({"RoueFleche.png", 60, 60, paintPointer});
    jobs.push_back({"BoosterNothing.png", 64, 64, paintNothing});
    jobs.push_back({"RoueBouton.png", 80, 80, paintSpinButton});
    jobs.push_back({"BoutonRoueBonus.png", 260, 96,
                    [](const Canvas& c) { paintButton(c, Rgb::hex(0xf6c02e)); }});
}

}  // namespace artgen
