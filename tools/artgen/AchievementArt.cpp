/*
 * Draws the achievement chests, closed or open, and the sparkle, and registers each picture as a
 * job with a file name, a size and a paint function. The painters work from back to front, so the
 * order of their calls decides what covers what. Sizes are mostly fractions of the canvas, which
 * lets one painter serve several picture sizes.
 */
#include "AchievementArt.h"

#include <cmath>

#include "Shapes.h"

namespace artgen {

namespace {

constexpr Rgb kWood = Rgb::hex(0x9a5a2c);
constexpr Rgb kIron = Rgb::hex(0x8a8f9a);
constexpr Rgb kGoldCoin = Rgb::hex(0xffd23a);

// A chest on a box of w × h with its bottom at `bottom`; `band` colours its metal.
void chestBody(const Canvas& c, double cx, double bottom, double w, double h, const Rgb& band) {
    // The y axis points down, so the top edge is the bottom minus the height.
    const double x = cx - w / 2, y = bottom - h;
    c.shape([&] { c.roundedRect(x, y, w, h, 8); }, Style{kWood, 3.5, 0.25, 0.2, 5});
    c.flat([&] { c.roundedRect(x + w * 0.12, y, w * 0.1, h, 2); }, band, 2.5);
    // Mirrors the left band: one covers 0.12 to 0.22 of the width, the other 0.78 to 0.88.
    c.flat([&] { c.roundedRect(x + w * 0.78, y, w * 0.1, h, 2); }, band, 2.5);
}

void lock(const Canvas& c, double cx, double cy, double s) {
    c.shape([&] { c.roundedRect(cx - s / 2, cy - s / 2, s, s * 1.1, 4); },
            Style{kGoldCoin, 2.5, 0.25, 0.3, 2});
    c.flat([&] { c.ellipse(cx, cy + s * 0.15, s * 0.12, s * 0.16); }, kInk, 0);
}

void paintLockedChest(const Canvas& c, bool pressed) {
    const double w = c.width(), h = c.height();
    const double glow = pressed ? 0.25 : 0;
    if (pressed)
        c.flat([&] { c.ellipse(w / 2, h / 2, w * 0.48, h * 0.46); }, Rgb::hex(0xfff2b0, 0.6), 0);
    chestBody(c, w / 2, h - 8, w * 0.82, h * 0.46, kIron.tint(glow));
    // The lid is as wide as the body and painted after it, so it hides the body's top edge. On a
    // 105 pixel canvas the body starts near 48.7 and the lid ends at 52.5.
    c.shape([&] { c.roundedRect(w * 0.09, h * 0.2, w * 0.82, h * 0.3, 18); },
            Style{kWood.tint(0.1 + glow), 3.5, 0.2, 0.3, 4});
    c.flat([&] { c.roundedRect(w * 0.2, h * 0.2, w * 0.08, h * 0.3, 2); }, kIron.tint(glow), 2.5);
    c.flat([&] { c.roundedRect(w * 0.72, h * 0.2, w * 0.08, h * 0.3, 2); }, kIron.tint(glow), 2.5);
    // Centred on the lid's lower edge and painted last, so it spans the seam.
    lock(c, w / 2, h * 0.5, w * 0.18);
}

// An open chest full of gold; the Expert track's chest is trimmed in purple gems.
void paintOpenChest(const Canvas& c, bool expert, bool pressed) {
    const double w = c.width(), h = c.height();
    const Rgb band = expert ? Rgb::hex(0x8a44d0) : kGoldCoin;
    if (pressed)
        c.flat([&] { c.ellipse(w / 2, h * 0.55, w * 0.48, h * 0.44); }, Rgb::hex(0xfff2b0, 0.7), 0);
    // The raised lid behind.
    c.shape([&] { c.roundedRect(w * 0.14, h * 0.14, w * 0.72, h * 0.34, 16); },
            Style{kWood.shade(0.2), 3.5, 0.2, 0.2, 3});
    c.flat([&] { c.roundedRect(w * 0.22, h * 0.14, w * 0.07, h * 0.34, 2); }, band, 2.5);
    c.flat([&] { c.roundedRect(w * 0.71, h * 0.14, w * 0.07, h * 0.34, 2); }, band, 2.5);
    // The heap of coins.
    Rng rng(expert ? 7 : 3);
    // The seed depends only on the track, so the plain and pressed pictures get the same heap and
    // the coins do not jump on a press. Each coin draws x and then y; one more draw in this loop
    // would move the coins after it.
    for (int i = 0; i < 14; ++i) {
        double x = w * (0.2 + 0.6 * rng.range(0, 1)), y = h * (0.46 + 0.1 * rng.range(0, 1));
        c.shape([&] { c.ellipse(x, y, w * 0.07, h * 0.05); }, Style{kGoldCoin, 2, 0.25, 0.3, 1});
    }
    if (expert)
        c.shape([&] { starPath(c, w * 0.5, h * 0.44, w * 0.09, w * 0.04, 4); },
                Style{Rgb::hex(0xc58cff), 2, 0.2, 0.4, 1});
    // Painted over the coins so that they seem to lie inside. At a height of 150 the body starts
    // at 85, while coin centres lie between 69 and 84 with a radius of 7.5, so the lowest ones are
    // partly hidden.
    chestBody(c, w / 2, h - 8, w * 0.8, h * 0.38, band);
    lock(c, w / 2, h * 0.72, w * 0.13);
}

void paintSparkle(const Canvas& c) {
    const double w = c.width(), h = c.height();
    // The disc goes down first, as a glow behind the three stars.
    c.flat([&] { c.ellipse(w / 2, h / 2, w * 0.3, h * 0.3); }, Rgb::hex(0xfff6c0, 0.35), 0);
    c.shape([&] { starPath(c, w / 2, h / 2, w * 0.46, w * 0.08, 4); },
            Style{Rgb::hex(0xfffbe0), 0, 0, 0, 0});
    c.shape([&] { starPath(c, w * 0.74, h * 0.26, w * 0.14, w * 0.03, 4); },
            Style{Rgb::hex(0xfffbe0), 0, 0, 0, 0});
    c.shape([&] { starPath(c, w * 0.24, h * 0.72, w * 0.1, w * 0.025, 4); },
            Style{Rgb::hex(0xfffbe0), 0, 0, 0, 0});
}

}  // namespace

void addAchievementArt(std::vector<Job>& jobs) {
    for (bool pressed : {false, true}) {
        std::string s = pressed ? "2" : "";
        // The lambdas capture the flag by value because the job outlives this loop turn; a
        // reference would dangle.
        jobs.push_back({"CoffreFerme" + s + ".png", 105, 105,
                        [pressed](const Canvas& c) { paintLockedChest(c, pressed); }});
        jobs.push_back({"CoffreNormal" + s + ".png", 143, 150,
                        [pressed](const Canvas& c) { paintOpenChest(c, false, pressed); }});
        jobs.push_back({"CoffreExpert" + s + ".png", 143, 150,
                        [pressed](const Canvas& c) { paintOpenChest(c, true, pressed); }});
    }
    jobs.push_back({"Etincelle.png", 96, 96, paintSparkle});
    // The same open chests on a wider canvas: the fractions stretch them sideways, while the 8
    // pixel margin at the bottom stays.
    jobs.push_back({"TresorAnimation2.png", 160, 150,
                    [](const Canvas& c) { paintOpenChest(c, false, false); }});
    jobs.push_back({"TresorAnimation3.png", 160, 150,
                    [](const Canvas& c) { paintOpenChest(c, true, false); }});
}

}  // namespace artgen
