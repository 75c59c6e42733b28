/*
 * Draws the two kinds of robot head from simple solids, back to front, because nothing here tests
 * depth between separate solids. The boxy head is a box with flat features projected from its
 * front face; the domed one is a single shell whose painter function picks metal, visor or glow
 * for each point. Both ask the context which components to show, so a head can be drawn in part,
 * and both take eye shape and gaze from the pose. Outline widths follow the head's scale within
 * limits.
 */
#include <algorithm>

#include "Head.h"
#include "Solids.h"

namespace artgen {

namespace {

double lineWidth(const HeadContext& h) {
    // The factor reaches 1 at scale 0.8, so larger heads keep a line of 3.2, and small ones never
    // go below 1.92. A scale of 0.7 gives 2.8.
    return 3.2 * std::clamp(h.scale() * 1.25, 0.6, 1.0);
}

// A glowing eye or mouth light: a rounded shape with a pale core.
void lamp(const HeadContext& h, const std::vector<Vec2>& pts) {
    h.c.shape([&] { h.c.smoothClosed(pts, 0.6); },
              Style{h.ch.glow, lineWidth(h), 0.0, 0.35, 3 * h.scale()});
}

// LED eye on a flat face: shape follows the mood.
std::vector<Vec3> ledEye(Vec3 centre, Vec3 right, Vec3 up, Mood mood, bool thinking) {
    std::vector<Vec3> pts;
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        double x = std::cos(a) * 9;
        double y = std::sin(a) * 9;
        // Here y points up, so a happy eye loses its lower half (-9 becomes -1.8) and looks like
        // an arch, while a sad one loses its upper half (9 becomes 2.25). Thinking then halves
        // whatever height is left.
        if (mood == Mood::Happy && y < 0) y *= 0.2;
        if (mood == Mood::Sad && y > 0) y *= 0.25;
        if (thinking) y *= 0.5;
        pts.push_back(centre + right * x + up * y);
    }
    return pts;
}

std::vector<Vec2> toScreen(const HeadContext& h, const std::vector<Vec3>& pts) {
    return projectAll(h.proj, pts);
}

void antennaOn(const HeadContext& h, Vec3 base) {
    // The rod ends at 26, inside the ball that spans 23 to 37, so the ball, drawn second, hides
    // the rod's tip.
    drawStroke3(h.c, h.proj, {base, base + Vec3{0, 26, 0}}, h.ch.metal.shade(0.3), 4 * h.scale(),
                true);
    Shell ball;
    ball.parts = {{base + Vec3{0, 30, 0}, {7, 7, 7}}};
    ball.palette = {h.ch.hatAccent};
    ball.paint = [](const Surface&) { return 0; };
    ball.outline = lineWidth(h);
    drawShell(h.c, h.proj, ball);
}

void boxy(const HeadContext& h) {
    const double yaw = 0;
    const Vec3 half{50, 46, 42};
    const Vec3 centre{0, 4, 0};
    const bool skin = h.shows(component::Skin);
    if (skin) antennaOn(h, centre + Vec3{0, half.y, 0});
    // Draws only the side knobs on one side of the box in depth: called with false before the box,
    // so that the box covers them, and with true after it. A knob counts as in front once its side
    // faces the viewer by more than 0.25.
    const auto knobs = [&](bool front) {
        for (int side = -1; side <= 1; side += 2) {
            const double f = h.proj.facing({static_cast<double>(side), 0, 0});
            if ((f > 0.25) != front) continue;
            Shell knob;
            knob.parts = {{centre + Vec3{side * (half.x + 5.0), 0, 0}, {8, 14, 14}}};
            knob.palette = {h.ch.hatAccent};
            knob.paint = [](const Surface&) { return 0; };
            knob.outline = lineWidth(h);
            drawShell(h.c, h.proj, knob);
        }
    };
    if (skin) {
        knobs(false);
        drawBox(h.c, h.proj, centre, half, yaw, h.ch.metal, lineWidth(h));
        knobs(true);
    }
    // The panel, eyes, mouth and bolts lie flat on the front face, so nothing more is drawn when
    // that face is nearly edge-on or turned away.
    if (h.proj.facing({0, 0, 1}) < 0.12) return;
    const Vec3 front = centre + Vec3{0, 0, half.z};
    const Vec3 right{1, 0, 0}, up{0, 1, 0};
    // Screen panel, eyes and the speaker grille of the mouth.
    std::vector<Vec3> panel;
    for (const Vec2 q : {Vec2{-40, 32}, Vec2{40, 32}, Vec2{40, -8}, Vec2{-40, -8}}) {
        panel.push_back(front + right * q.x + up * q.y);
    }
    if (skin)
        h.c.shape([&] { h.c.polygon(toScreen(h, panel)); },
                  Style{Rgb::hex(0x1d2a3a), lineWidth(h), 0, 0, 0});
    for (int side = -1; side <= 1; side += 2) {
        if (!h.shows(side < 0 ? component::EyeL : component::EyeR)) continue;
        const Vec3 eye =
            front + right * (side * 20.0 + h.pose.gaze.x * 5) + up * (13 - h.pose.gaze.y * 4);
        lamp(h, toScreen(h, ledEye(eye, right, up, h.pose.mood, h.pose.thinking)));
    }
    const double smile = h.moodSmile();
    std::vector<Vec3> mouth;
    for (int i = 0; i <= 8; ++i) {
        const double t = -1 + i / 4.0;
        // The factor 1 - t * t is 0 at both ends and 1 in the middle, so the corners stay at -26
        // and only the centre moves. A smile of 1 drops it to -32; a negative value raises it into
        // a frown.
        mouth.push_back(front + right * (t * 22) + up * (-26 - smile * 6 * (1 - t * t)));
    }
    if (h.shows(component::Mouth)) drawStroke3(h.c, h.proj, mouth, h.ch.glow, 5 * h.scale(), true);
    for (int i = -1; i <= 1 && skin; ++i) {
        const Vec3 bolt = front + right * (i * 30.0) + up * -40;
        const Vec2 b = h.proj.toScreen(bolt);
        cairo_new_path(h.c.cr());
        h.c.ellipse(b.x, b.y, 3 * h.scale(), 3 * h.scale());
        h.c.fill(kInk);
    }
}

void dome(const HeadContext& h) {
    const Vec3 sk = h.skull.radii;
    const bool skin = h.shows(component::Skin);
    const bool eyes = h.shows(component::EyeL | component::EyeR);
    // The rod's foot lies inside the head's ellipsoid, so the head must be drawn afterwards to
    // cover it.
    if (skin) antennaOn(h, {-sk.x * 0.4, sk.y * 0.85, 0});
    Shell head;
    head.parts = {{{0, 0, 0}, sk + Vec3{4, 2, 4}}};
    const double look = h.pose.gaze.x * 0.3;
    const Mood mood = h.pose.mood;
    head.palette = {h.ch.metal, Rgb::hex(0x1b2230), h.ch.glow, h.ch.metal.shade(0.15)};
    head.outline = lineWidth(h);
    head.seams = true;
    // Without its skin only the eyes' glow is painted; without its eyes the band is dark.
    head.paint = [look, mood, skin, eyes](const Surface& p) {
        // The visor is a band in latitude and longitude. The glow fits inside it: its highest
        // point is 0.2 * 0.5 + 0.14 + 0.07 = 0.31, below 0.34, and its lowest, in the sad mood, is
        // about 0.03.
        const bool band = p.phi > -0.12 && p.phi < 0.34 && std::abs(p.theta) < 1.25;
        if (band) {
            const double d = std::abs(p.theta - look);
            const double centre = mood == Mood::Happy ? 0.14 + 0.2 * d
                                  : mood == Mood::Sad ? 0.2 - 0.2 * d
                                                      : 0.11;
            if (eyes && d < 0.5 && std::abs(p.phi - centre) < 0.07) return 2;
            return skin ? 1 : -1;
        }
        if (!skin) return -1;
        if (p.phi < -0.55) return 3;
        return 0;
    };
    // With the skin hidden, an outline would ring the glow in ink, so it is switched off.
    if (!skin) head.outline = 0;
    drawShell(h.c, h.proj, head);
    for (int side = -1; side <= 1 && skin; side += 2) {
        if (h.proj.facing({static_cast<double>(side), 0, 0}) < -0.1) continue;
        Shell bolt;
        bolt.parts = {{{side * (sk.x + 6), 0, 0}, {7, 13, 13}}};
        bolt.palette = {h.ch.hatAccent};
        bolt.paint = [](const Surface&) { return 0; };
        bolt.outline = lineWidth(h);
        drawShell(h.c, h.proj, bolt);
    }
}

}  // namespace

void drawRobotHead(const HeadContext& h) {
    if (h.ch.robot == Robot::Boxy) {
        boxy(h);
    } else {
        dome(h);
    }
}

}  // namespace artgen
