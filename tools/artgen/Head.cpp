/*
 * Sets up the geometry of one head and paints its parts from back to front. paintHead builds a
 * HeadContext that the part routines share and only read: it holds the camera and two ellipsoids,
 * skull and jaw, from which positions on the head are derived. Since later parts cover earlier
 * ones, the order in paintHead is what gives the picture its depth. The sight-line queries tell
 * part routines whether a point is hidden by the head or lies outside its outline.
 */
#include "Head.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace artgen {

namespace {

double lineWidth(const HeadContext& h) {
    return 3.2 * std::clamp(h.scale() * 1.25, 0.6, 1.0);
}

void drawNeck(const HeadContext& h) {
    const double s = h.scale();
    // Only the neck's top is projected. The rest is a flat rectangle hanging 70 scaled units down
    // the screen, so the neck moves with the head's tilt but never turns.
    const Vec2 top = h.proj.toScreen({0, -h.ch.skull.y * 0.55, -8});
    const double w = h.ch.skull.x * 0.46 * s;
    const Rgb col = h.ch.robot == Robot::None ? h.ch.skin : h.ch.metal.shade(0.2);
    const double bottom = top.y + 70 * s;
    h.c.shape([&] { h.c.roundedRect(top.x - w, top.y, 2 * w, bottom - top.y, 6 * s); },
              Style{col.shade(0.12), lineWidth(h), 0.2, 0, 6 * s});
    if (h.ch.robot != Robot::None) {
        for (int i = 1; i < 4; ++i) {
            const double y = top.y + 14 * s * i;
            h.c.line({{top.x - w, y}, {top.x + w, y}}, kInk, 2.5 * s);
        }
    }
}

void drawEar(const HeadContext& h, int side) {
    const double big = h.ch.bigEars ? 1.3 : 1.0;
    const Vec3 centre = h.at(side * kPi / 2, 0.02) + Vec3{side * 3.0, -2, -5};
    Shell ear;
    ear.parts = {{centre, Vec3{7, 14, 10} * big}};
    ear.palette = {h.ch.skin};
    ear.paint = [](const Surface&) { return 0; };
    ear.outline = lineWidth(h);
    drawShell(h.c, h.proj, ear);
    const double f = h.proj.facing({static_cast<double>(side), 0, 0});
    // The inner fold is drawn only when the ear is turned well toward the viewer. The new path
    // drops any leftover points, which the arc would otherwise be joined to by a line.
    if (f > 0.45) {
        const Vec2 p = h.proj.toScreen(centre + Vec3{side * 6.0, 0, 1});
        cairo_new_path(h.c.cr());
        cairo_arc(h.c.cr(), p.x, p.y, 6 * big * h.scale(), -1.2, 1.9);
        h.c.stroke(h.ch.skin.shade(0.35), 2.5 * h.scale());
    }
}

// Called twice, before and after the skin, so that each visible ear is painted in exactly one
// pass. Seen from the front the ears face sideways, below the 0.3 limit, and the skin covers their
// inner edges.
void drawEars(const HeadContext& h, bool front) {
    for (int side = -1; side <= 1; side += 2) {
        if (!h.shows(side < 0 ? component::EarL : component::EarR)) continue;
        const bool isFront = h.proj.facing({static_cast<double>(side), 0, 0}) > 0.3;
        if (isFront == front) drawEar(h, side);
    }
}

void drawSkin(const HeadContext& h) {
    Shell skin;
    skin.parts = {h.skull, h.jaw};
    skin.palette = {h.ch.skin};
    skin.paint = [](const Surface&) { return 0; };
    skin.outline = lineWidth(h);
    skin.shadow = 0.16;
    drawShell(h.c, h.proj, skin);
}

void drawBeard(const HeadContext& h) {
    if (h.ch.beard == Beard::None || !h.shows(component::Beard)) return;
    Shell beard;
    const Ellipsoid& j = h.jaw;
    const double grow = h.ch.beard == Beard::Full ? 7 : h.ch.beard == Beard::Stubble ? 0.8 : 4;
    beard.parts = {{j.centre + Vec3{0, -2, 0}, j.radii + Vec3{grow, grow, grow}}};
    const Beard kind = h.ch.beard;
    // The beard is a slightly enlarged jaw of which only a region is painted. For the chinstrap, a
    // point at height -0.3 is bare at longitude 0.5, around the mouth, but painted at 1.3, along
    // the cheek; below -0.55 the strap closes under the chin.
    beard.paint = [kind](const Surface& s) {
        const double front = std::abs(s.theta);
        switch (kind) {
            case Beard::Full:
                return s.unit.y < 0.25 && front < 1.9 ? 0 : -1;
            case Beard::Stubble:
                return s.unit.y < 0.2 && front < 1.7 ? 0 : -1;
            case Beard::Goatee:
                return s.unit.y < -0.55 && front < 0.45 ? 0 : -1;
            case Beard::Chinstrap:
                return s.unit.y < 0.15 && front < 1.8 && (s.unit.y < -0.55 || front > 1.1) ? 0 : -1;
            default:
                return -1;
        }
    };
    // Stubble must look like a tint on the skin, so it is mostly transparent and has neither
    // outline nor shadow.
    if (kind == Beard::Stubble) {
        beard.palette = {h.ch.facialHair.alpha(0.3)};
        beard.outline = 0;
        beard.shadow = 0;
    } else {
        beard.palette = {h.ch.facialHair};
        beard.outline = lineWidth(h);
    }
    drawShell(h.c, h.proj, beard);
}

}  // namespace

// The canvas, character and pose are kept as references and must outlive the context.
HeadContext::HeadContext(const Canvas& canvas, const Character& character, const Pose& p,
                         Vec2 origin, double scale)
    : c(canvas),
      ch(character),
      pose(p),
      proj(origin, scale, View{p.yaw, p.pitch}),
      skull{{0, 0, 0}, character.skull},
      jaw{{0, -character.skull.y * character.jawDrop, 3},
          {character.skull.x * character.jaw, character.skull.y * 0.68, character.skull.z * 0.9}} {}

Vec3 HeadContext::at(double theta, double phi, double lift) const {
    return onEllipsoid(skull, theta, phi) + normalOn(skull, theta, phi) * lift;
}

Vec2 HeadContext::screen(double theta, double phi, double lift) const {
    return proj.toScreen(at(theta, phi, lift));
}

double HeadContext::facing(double theta, double phi) const {
    return proj.facing(normalOn(skull, theta, phi));
}

namespace {

// Where the line of sight through a point meets an ellipsoid, in steps toward the viewer
// from the point: the nearer and the farther crossing, if the line meets it at all.
std::optional<std::pair<double, double>> sightThrough(const Ellipsoid& e, Vec3 p, Vec3 d) {
    const Vec3 r2{e.radii.x * e.radii.x, e.radii.y * e.radii.y, e.radii.z * e.radii.z};
    const Vec3 a = p - e.centre;
    // Scaling each axis by its radius turns the ellipsoid into a unit sphere and the crossing into
    // a quadratic in the step. With a depth radius of 40, a point 50 units behind the centre gives
    // steps 10 and 90. The direction must not be zero, or A would be.
    const double A = d.x * d.x / r2.x + d.y * d.y / r2.y + d.z * d.z / r2.z;
    const double B = 2 * (a.x * d.x / r2.x + a.y * d.y / r2.y + a.z * d.z / r2.z);
    const double C = a.x * a.x / r2.x + a.y * a.y / r2.y + a.z * a.z / r2.z - 1;
    const double disc = B * B - 4 * A * C;
    if (disc < 0) return std::nullopt;
    return std::make_pair((-B - std::sqrt(disc)) / (2 * A), (-B + std::sqrt(disc)) / (2 * A));
}

}  // namespace

bool HeadContext::behindHead(Vec3 p) const {
    const Vec3 toViewer = proj.toObject({0, 0, 1});
    for (const Ellipsoid& e : {skull, jaw}) {
        const auto hit = sightThrough(e, p, toViewer);
        // The farther crossing decides, so a point inside the head also counts as hidden. A point
        // in front has two negative steps and does not.
        if (hit && hit->second > 0) return true;
    }
    return false;
}

bool HeadContext::offHead(Vec3 p) const {
    const Vec3 toViewer = proj.toObject({0, 0, 1});
    // Not the opposite of behindHead: a point in front of the face is neither hidden nor off the
    // head, because its line of sight still meets the skull.
    return !sightThrough(skull, p, toViewer) && !sightThrough(jaw, p, toViewer);
}

double HeadContext::moodSmile() const {
    switch (pose.mood) {
        case Mood::Sad:
            return -0.8;
        case Mood::Happy:
            return 1.2;
        default:
            // Thinking flattens the mouth only in a neutral mood; sad and happy override it.
            return pose.thinking ? 0.0 : 0.5;
    }
}

void paintHead(const Canvas& c, const Character& ch, const Pose& pose, Vec2 origin, double scale) {
    const HeadContext h(c, ch, pose, origin, scale);
    const bool skin = h.shows(component::Skin);
    if (h.shows(component::Hair)) drawHairBehind(h);
    if (skin) drawNeck(h);
    // A robot takes only the hair behind and the neck from this sequence; the remaining parts are
    // left to drawRobotHead.
    if (ch.robot != Robot::None) {
        drawRobotHead(h);
        return;
    }
    drawEars(h, false);
    if (skin) drawSkin(h);
    drawEars(h, true);
    drawBeard(h);
    if (h.shows(component::Hair)) drawHair(h);
    drawFace(h);
    if (h.shows(component::Hat)) drawHat(h);
    if (h.shows(component::Pompom)) drawPompom(h);
}

}  // namespace artgen
