#include "TutorialArt.h"

#include <cmath>

#include "Geometry.h"
#include "Shapes.h"
#include "Ui.h"

namespace artgen {

namespace {

// A paper note pinned to the table: where a hint is written.
void paintHintNote(const Canvas& c) {
    const double w = c.width(), h = c.height();
    const Rgb paper = Rgb::hex(0xfff1a8);
    c.shape([&] { c.roundedRect(8, 12, w - 16, h - 18, 18); }, Style{paper.shade(0.4), 4, 0, 0, 0});
    c.shape([&] { c.roundedRect(8, 6, w - 16, h - 18, 18); }, Style{paper, 4, 0.12, 0.25, 5});
    c.shape([&] { c.ellipse(w / 2, 16, 11, 11); }, Style{Rgb::hex(0xe0343a), 3, 0.2, 0.3, 3});
}

// A green ribbon with a gold star on each end: praise for a right move.
void paintRibbon(const Canvas& c) {
    const double w = c.width(), h = c.height();
    const Rgb green = Rgb::hex(0x35b24a);
    c.shape([&] { c.roundedRect(20, 20, w - 40, h - 36, 26); },
            Style{green.shade(0.4), 4, 0, 0, 0});
    c.shape([&] { c.roundedRect(20, 14, w - 40, h - 36, 26); }, Style{green, 4, 0.15, 0.3, 6});
    const auto star = [&](double cx, double cy, double r) {
        std::vector<Vec2> pts;
        for (int k = 0; k < 10; ++k) {
            const double a = -kPi / 2 + k * kPi / 5;
            const double rr = k % 2 == 0 ? r : r * 0.45;
            pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
        }
        c.shape([&] { c.polygon(pts); }, Style{Rgb::hex(0xffd23c), 3, 0.15, 0.3, 3});
    };
    star(24, h / 2 - 4, 20);
    star(w - 24, h / 2 - 4, 20);
}

// The lesson button: an open book with a question mark, on the table's round menu button.
void paintLessonButton(const Canvas& c) {
    const double w = c.width(), h = c.height();
    const Rgb wood = Rgb::hex(0xc98a4b);
    c.shape([&] { c.ellipse(w / 2, h / 2 + 3, w / 2 - 5, h / 2 - 6); },
            Style{wood.shade(0.4), 3.5, 0, 0, 0});
    c.shape([&] { c.ellipse(w / 2, h / 2, w / 2 - 5, h / 2 - 6); },
            Style{wood, 3.5, 0.15, 0.25, 4});
    const Rgb page = Rgb::hex(0xfbf0d4);
    c.shape(
        [&] {
            c.polygon(
                {{w * 0.2, h * 0.3}, {w / 2, h * 0.36}, {w / 2, h * 0.76}, {w * 0.2, h * 0.7}});
        },
        Style{page, 3, 0.1, 0, 0});
    c.shape(
        [&] {
            c.polygon(
                {{w * 0.8, h * 0.3}, {w / 2, h * 0.36}, {w / 2, h * 0.76}, {w * 0.8, h * 0.7}});
        },
        Style{page, 3, 0.1, 0, 0});
    c.outlinedText("?", w / 2, h * 0.58, h * 0.42, Rgb::hex(0x2f8ae0), 3);
}

// The tutorial figures' head sheet: the table's head sheet of pair 0 with its last two
// frames exchanged, so that frame 1 is the head turned toward the partner and frame 2 the
// third pose.
Job swappedHeadSheet(const Job& table, const std::string& file) {
    return {file, table.width, table.height, [table](const Canvas& c) {
                Canvas drawn(table.width, table.height);
                table.paint(drawn);
                const double cell = table.width / 3.0;
                const int from[3] = {0, 2, 1};
                for (int k = 0; k < 3; ++k) {
                    Saved s(c);
                    cairo_rectangle(c.cr(), k * cell, 0, cell, table.height);
                    cairo_clip(c.cr());
                    cairo_set_source_surface(c.cr(), drawn.surface(), (k - from[k]) * cell, 0);
                    cairo_paint(c.cr());
                }
            }};
}

// Pair 0's face on the result popup, drawn without its mouth and brows, which are parts
// of their own that change with the score.
void paintFaceWithoutFeatures(const Canvas& c) {
    const double w = c.width(), h = c.height();
    const Rgb skin = Rgb::hex(0xf3c9a0), hair = Rgb::hex(0x9aa0a8), beret = Rgb::hex(0x9b2335);
    c.shape([&] { c.ellipse(w / 2, h * 0.58, w * 0.36, h * 0.36); }, Style{hair, 3.5, 0.1, 0.2, 3});
    c.shape([&] { c.ellipse(w / 2, h * 0.6, w * 0.3, h * 0.33); }, Style{skin, 3.5, 0.15, 0.25, 4});
    c.shape([&] { c.ellipse(w / 2, h * 0.3, w * 0.4, h * 0.15); }, Style{beret, 3.5, 0.15, 0.3, 4});
    for (double x : {w * 0.4, w * 0.6})
        c.shape([&] { c.ellipse(x, h * 0.56, 5, 7); }, Style{kInk, 0, 0, 0, 0});
    c.shape([&] { c.ellipse(w / 2, h * 0.66, 10, 9); }, Style{skin.shade(0.1), 3, 0.1, 0.2, 2});
}

// The mouth of that face: sad, flat, smiling.
void paintMouths(const Canvas& c) {
    const double cell = c.width() / 3.0, h = c.height();
    const double bend[3] = {-8, 0, 9};
    for (int k = 0; k < 3; ++k) {
        const double x0 = k * cell + 6, x1 = (k + 1) * cell - 6, y = h / 2 - bend[k] / 2;
        c.line({{x0, y}, {(x0 + x1) / 2, y + bend[k]}, {x1, y}}, kInk, 4);
    }
}

// Its brows: frowning, raised.
void paintBrows(const Canvas& c) {
    const double cell = c.width() / 2.0, h = c.height();
    c.line({{4, 4}, {cell - 4, h - 4}}, kInk, 4);
    c.line({{cell + 4, h / 2}, {2 * cell - 4, h / 2}}, kInk, 4);
}

void paintLeftArrow(const Canvas& c) {
    Saved s(c);
    cairo_translate(c.cr(), c.width(), 0);
    cairo_scale(c.cr(), -1, 1);
    paintArrow(c);
}

}  // namespace

void addTutorialArt(std::vector<Job>& jobs) {
    const auto button = [](std::uint32_t colour) {
        return [colour](const Canvas& c) { paintButton(c, Rgb::hex(colour)); };
    };
    jobs.push_back({"PopupTuto.png", 740, 520, paintPopup});
    jobs.push_back({"TutoFlecheDroite.png", 90, 90, paintArrow});
    jobs.push_back({"TutoFlecheGauche.png", 90, 90, paintLeftArrow});
    jobs.push_back({"TutoBouton.png", 200, 76, button(0x2f8ae0)});
    jobs.push_back({"TutoQuitter.png", 200, 64, button(0xe0343a)});
    jobs.push_back({"PopupTuto2.png", 500, 132, paintHintNote});
    jobs.push_back({"PopupTuto3.png", 240, 96, paintRibbon});
    jobs.push_back({"MenuTuto.png", 64, 64, paintLessonButton});
    jobs.push_back({"TutoEux0.png", 120, 120, paintFaceWithoutFeatures});
    jobs.push_back({"TutoBoucheEux.png", 3 * 40, 24, paintMouths});
    jobs.push_back({"TutoSourcilEux.png", 2 * 24, 14, paintBrows});
    for (int seat : {1, 3}) {
        const std::string table = "Perso0-" + std::to_string(seat) + "-Head.png";
        for (std::size_t k = 0; k < jobs.size(); ++k)
            if (jobs[k].file == table) {
                jobs.push_back(swappedHeadSheet(jobs[k], "Tuto" + table));
                break;
            }
    }
}

}  // namespace artgen
