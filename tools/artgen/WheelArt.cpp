#include <cmath>
#include <string>

#include "BoosterArt.h"
#include "Canvas.h"

namespace artgen {

namespace {

// The sectors clockwise from the pointer's side: the one a stop angle of 30 k + 1 brings
// under the pointer is sector k.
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
        // Turned by 30 k + 1 degrees clockwise, sector k spans the top: it lies from
        // -(30 k + 30) to -30 k degrees from the top, clockwise.
        double a1 = (-(30.0 * k + 30) - 90) * kPi / 180, a2 = (-30.0 * k - 90) * kPi / 180;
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
        cairo_rotate(cr, mid + kPi / 2);
        c.outlinedText(sectorText(kSectors[k]), 0, 0, 22, Rgb::hex(0xffffff), 3);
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

}  // namespace

void addWheelArt(std::vector<Job>& jobs) {
    jobs.push_back({"Roue.png", 440, 440, paintWheel});
    jobs.push_back({"RoueFleche.png", 60, 60, paintPointer});
    jobs.push_back({"BoosterNothing.png", 64, 64, paintNothing});
}

}  // namespace artgen
