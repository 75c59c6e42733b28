/*
 * Paints the features of a face onto a head that may be turned. Places are given as a longitude
 * theta and a latitude phi on the skull, with theta 0 at the front; the context turns them into
 * screen points for flat shapes or into 3D points for strokes and shells. Before drawing, most
 * parts ask how squarely their spot faces the viewer, and drop out or get narrower as it turns
 * away. drawFace is the way in: it checks which components are wanted and calls the parts in
 * painting order. The context is read and never changed, so what one part leaves for the next is
 * only the paint on the canvas.
 */
#include <algorithm>

#include "Head.h"
#include "Solids.h"

namespace artgen {

namespace {

// Shared by the eyes and the glasses, so that a lens stays centred on its eye when these change.
constexpr double kEyeTheta = 0.37;
constexpr double kEyePhi = 0.06;

// The width follows the head's scale but stays between 1.92 and 3.2, so small heads keep a visible
// outline. Scale 0.6 gives 0.75 * 3.2 = 2.4; from 0.8 upwards the full width is used. The hair
// uses the same formula, and the two should change together.
double lineWidth(const HeadContext& h) {
    return 3.2 * std::clamp(h.scale() * 1.25, 0.6, 1.0);
}

// Horizontal squash of a face part seen at a slant.
double squash(double facing) {
    // The clamp is needed because a negative facing raised to 0.8 would be NaN. Facing 1 keeps the
    // full width, 0.5 leaves about 0.7 of it, and 0 still leaves 0.3.
    return 0.3 + 0.7 * std::pow(std::clamp(facing, 0.0, 1.0), 0.8);
}

// Covers part of an eye that is already painted. The eye's own ellipse becomes the clip, so the
// skin-coloured rectangle may overshoot it without spilling onto the face. Cover is the share of
// the eye's full height: 0.5 from above puts the edge at the middle, and 0.22 from below puts it
// 0.56 ry under the middle.
void eyeLid(const HeadContext& h, Vec2 p, double rx, double ry, double cover, bool below) {
    Saved s(h.c);
    cairo_new_path(h.c.cr());
    h.c.ellipse(p.x, p.y, rx, ry);
    cairo_clip(h.c.cr());
    cairo_new_path(h.c.cr());
    const double edge = below ? p.y + ry * (1 - 2 * cover) : p.y - ry + 2 * ry * cover;
    if (below) {
        cairo_rectangle(h.c.cr(), p.x - rx - 2, edge, 2 * rx + 4, 2 * ry);
    } else {
        cairo_rectangle(h.c.cr(), p.x - rx - 2, p.y - ry - 2, 2 * rx + 4, edge - (p.y - ry - 2));
    }
    h.c.fill(h.ch.skin.shade(0.08));
    h.c.line({{p.x - rx - 1, edge}, {p.x + rx + 1, edge}}, kInk, lineWidth(h) * 0.9);
}

// Side is -1 or 1 and mirrors the longitude. The cases run from simple to full: a closed eye and a
// dot eye return early, and only the full eye gets a white, an iris and lids.
void oneEye(const HeadContext& h, int side) {
    const double theta = side * kEyeTheta;
    const double f = h.facing(theta, kEyePhi);
    if (f < 0.12) return;
    const double s = h.scale();
    const Vec2 p = h.screen(theta, kEyePhi, 1);
    const EyeStyle style = h.ch.eyes;
    // The two factors multiply: a Wide eye in pose 3 is 1.2 * 1.3 = 1.56 times the usual size.
    const double big = (style == EyeStyle::Wide ? 1.2 : 1.0) * (h.pose.eyes == 3 ? 1.3 : 1.0);
    const double rx = 10.5 * big * squash(f) * s;
    const double ry = 12.5 * big * s;
    // A happy mood closes the eyes as pose 1 does, except for the Led style, which goes on to the
    // full eye.
    if ((h.pose.mood == Mood::Happy || h.pose.eyes == 1) && style != EyeStyle::Led) {
        cairo_new_path(h.c.cr());
        // With y pointing down, the arc from just past 180 to just short of 360 degrees runs over
        // the top, so the closed eye bulges upwards.
        cairo_arc(h.c.cr(), p.x, p.y + 3 * s, rx * 0.9, kPi + 0.25, 2 * kPi - 0.25);
        h.c.stroke(kInk, 4 * s + 0.5);
        return;
    }
    // Pose 2 looks to one side whatever the gaze says. Otherwise the pupils lead the turn of the
    // head by half the sine of its yaw.
    const Vec2 look = h.pose.eyes == 2
                          ? Vec2{1, 0.1}
                          : Vec2{h.pose.gaze.x + std::sin(h.pose.yaw) * 0.5, h.pose.gaze.y};
    if (style == EyeStyle::Dots) {
        const Vec2 d = p + Vec2{look.x * 3 * s, look.y * 3 * s};
        h.c.shape([&] { h.c.ellipse(d.x, d.y, 5.5 * squash(f) * s, 7.5 * s); },
                  Style{kInk, 0, 0, 0, 0});
        cairo_new_path(h.c.cr());
        h.c.ellipse(d.x - 1.5 * s, d.y - 2.5 * s, 1.8 * s, 1.8 * s);
        h.c.fill(Rgb::hex(0xffffff));
        return;
    }
    h.c.shape([&] { h.c.ellipse(p.x, p.y, rx, ry); },
              Style{Rgb::hex(0xffffff), lineWidth(h) * 0.8, 0.08, 0, 2});
    // The travel grows with the eye. Seen from the front, a normal eye has rx = 10.5 s, so a look
    // of 1 moves the pupil 5.5 s sideways.
    const Vec2 pupil = p + Vec2{look.x * (rx - 5 * s), look.y * (ry - 6 * s)};
    const double pr = (style == EyeStyle::Wide ? 5 : 6) * s;
    cairo_new_path(h.c.cr());
    h.c.ellipse(pupil.x, pupil.y, pr * squash(f), pr * 1.1);
    h.c.fill(h.ch.iris);
    cairo_new_path(h.c.cr());
    h.c.ellipse(pupil.x - 1.6 * s, pupil.y - 2.2 * s, 1.9 * s, 1.9 * s);
    h.c.fill(Rgb::hex(0xffffff));
    if (style == EyeStyle::Sleepy) eyeLid(h, p, rx, ry, 0.5, false);
    if (style == EyeStyle::Sly) {
        // The two lids hide 0.38 and 0.22 of the height, which leaves a slit of 0.4.
        eyeLid(h, p, rx, ry, 0.38, false);
        eyeLid(h, p, rx, ry, 0.22, true);
    }
}

void oneBrow(const HeadContext& h, int side) {
    // Sadness takes 1 off the frown. A positive frown pulls the inner end of the brow down, a
    // negative one lifts it.
    const double frown = h.ch.brows + (h.pose.mood == Mood::Sad ? -1.0 : 0.0);
    const double raise = h.pose.thinking && side > 0 ? 0.08 : 0.0;
    const double base =
        0.33 + raise + (h.pose.mood == Mood::Happy ? 0.04 : 0.0) + (h.pose.brows == 1 ? 0.1 : 0.0);
    std::vector<Vec3> pts;
    for (int i = 0; i <= 4; ++i) {
        const double t = i / 4.0;
        const double theta = side * lerp(0.14, 0.6, t);
        // The frown's share fades with 1 - t, so it acts fully at the inner end and not at all at
        // the outer one. The sine adds a small arch that is highest halfway.
        const double phi = base - frown * 0.07 * (1 - t) + 0.035 * std::sin(t * kPi);
        // Points that face away are left out, so a brow on the far side gets shorter; with fewer
        // than two left there is no line to draw.
        if (h.facing(theta, phi) < 0.1) continue;
        pts.push_back(h.at(theta, phi, 2));
    }
    if (pts.size() < 2) return;
    // Heads with no hair or only tufts take the brow colour from the facial hair.
    const Rgb col =
        h.ch.hair == Hair::None || h.ch.hair == Hair::Tufts ? h.ch.facialHair : h.ch.hairColour;
    drawStroke3(h.c, h.proj, pts, col, h.ch.browWeight * h.scale(), false);
}

// The nose is a single ellipsoid pushed out from the skull. Lift goes up with the depth of the
// shape, from 4 for a depth of 8 to 11 for a depth of 18, so that long noses stand out instead of
// sinking into the head. Button keeps the starting values.
void nose(const HeadContext& h) {
    Vec3 radii{9, 8, 8};
    double lift = 4;
    double phi = -0.14;
    switch (h.ch.nose) {
        case Nose::Button:
            break;
        case Nose::Round:
            radii = {13, 12, 11};
            lift = 6;
            break;
        case Nose::Long:
            radii = {8, 9, 18};
            lift = 11;
            phi = -0.12;
            break;
        case Nose::Big:
            radii = {16, 14, 13};
            lift = 7;
            break;
        case Nose::Pointy:
            radii = {7, 8, 17};
            lift = 11;
            phi = -0.16;
            break;
        case Nose::Hook:
            radii = {9, 14, 15};
            lift = 9;
            break;
    }
    Shell s;
    s.parts = {{h.at(0, phi, lift), radii}};
    s.palette = {h.ch.skin.shade(0.04)};
    // The number returned picks a palette entry, and there is just one here.
    s.paint = [](const Surface&) { return 0; };
    s.outline = lineWidth(h) * 0.85;
    s.shadow = 0.2;
    drawShell(h.c, h.proj, s);
}

// Samples the mouth at 11 longitudes from -width to width. Smile bends it into a parabola: at 1
// the corners rise by 0.048 and the middle sinks by 0.032. Offset acts fully in the middle and
// fades to nothing at the corners, so two curves with different offsets still meet there. Samples
// facing away are dropped, so callers may get fewer points or none.
std::vector<Vec2> mouthCurve(const HeadContext& h, double width, double smile, double phi0,
                             double offset) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 10; ++i) {
        const double t = -1 + i / 5.0;
        const double theta = t * width;
        const double phi = phi0 + smile * 0.08 * (t * t - 0.4) + offset * (1 - t * t);
        if (h.facing(theta, phi) < 0.05) continue;
        pts.push_back(h.screen(theta, phi, 1.5));
    }
    return pts;
}

constexpr double kMouthPhi = -0.44;

bool opensMouth(Mouth kind) {
    return kind == Mouth::Grin || kind == Mouth::Toothy || kind == Mouth::Gold ||
           kind == Mouth::Open;
}

// A mouth drawn open: dark inside, a row of teeth, a tongue.
void openMouth(const HeadContext& h, Mouth kind, double w) {
    const double s = h.scale();
    // An open mouth keeps an upward bend of at least 0.6, whatever the mood.
    const double smile = std::max(h.moodSmile(), 0.6);
    const double open = kind == Mouth::Open ? 0.12 : 0.09;
    const auto top = mouthCurve(h, w, smile, kMouthPhi, 0.0);
    const auto bottom = mouthCurve(h, w, smile, kMouthPhi, -open);
    if (top.size() < 2) return;
    std::vector<Vec2> outline = top;
    // The lower lip is added backwards so that the outline runs out along the top and returns
    // along the bottom; in the same direction it would cross itself.
    outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
    h.c.shape([&] { h.c.polygon(outline); }, Style{Rgb::hex(0x8c2030), lineWidth(h), 0, 0, 0});
    // From here to the end of the function the clip holds teeth and tongue inside the mouth, as
    // their strokes are thick enough to run over the lips.
    Saved clip(h.c);
    cairo_new_path(h.c.cr());
    h.c.polygon(outline);
    cairo_clip(h.c.cr());
    if (kind != Mouth::Open) {
        h.c.line(mouthCurve(h, w, smile, kMouthPhi, -0.025), Rgb::hex(0xffffff), 7 * s);
    }
    // The gold tooth sits a little off centre on top of the white row, and goes once that spot
    // turns away.
    if (kind == Mouth::Gold && h.facing(0.08, kMouthPhi) > 0.2) {
        const Vec2 g = h.screen(0.08, kMouthPhi - 0.02, 2);
        cairo_new_path(h.c.cr());
        h.c.roundedRect(g.x - 3.5 * s, g.y - 4 * s, 7 * s, 8 * s, 2 * s);
        h.c.fill(Rgb::hex(0xf4c030));
    }
    h.c.line(mouthCurve(h, w * 0.5, 0.6, kMouthPhi, -open), Rgb::hex(0xe0607a), 6 * s);
}

// The first match wins, so the order is the ranking: a mouth set by the pose, then thinking, then
// mood, then the character's own. A happy character with a Gold mouth keeps it. Sad picks the
// plain line, whose bend comes from moodSmile().
Mouth mouthFor(const HeadContext& h) {
    if (h.pose.mouth == 1) return Mouth::Open;
    if (h.pose.mouth == 2) return Mouth::Flat;
    if (h.pose.thinking) return Mouth::Flat;
    if (h.pose.mood == Mood::Happy && h.ch.mouth != Mouth::Gold) return Mouth::Grin;
    if (h.pose.mood == Mood::Sad) return Mouth::Smile;
    return h.ch.mouth;
}

void mouth(const HeadContext& h) {
    const Mouth kind = mouthFor(h);
    const double w = opensMouth(kind) && kind != Mouth::Open ? 0.34 : 0.26;
    if (opensMouth(kind)) {
        openMouth(h, kind, w);
        return;
    }
    const double s = h.scale();
    auto pts = mouthCurve(h, w, kind == Mouth::Flat ? 0.05 : h.moodSmile(), kMouthPhi, 0);
    // Lifts one corner only, as y grows downwards. The size test also keeps back() off an empty
    // list when the mouth is turned out of sight.
    if (kind == Mouth::Smirk && pts.size() > 3) pts.back().y -= 5 * s;
    const Rgb col = h.ch.lipstick ? Rgb::hex(0xd0304a) : kInk;
    h.c.line(pts, col, (h.ch.lipstick ? 5.5 : 3.6) * s + 0.4);
}

// A Pencil moustache is a thin stroke along the skin; the other kinds are one ellipsoid shell, and
// Handlebar adds a curl at each end that is still in view.
void moustache(const HeadContext& h) {
    const Moustache m = h.ch.moustache;
    if (m == Moustache::None) return;
    const double s = h.scale();
    if (m == Moustache::Pencil) {
        std::vector<Vec3> pts;
        for (int i = -4; i <= 4; ++i) {
            const double theta = i * 0.06;
            // The ends sit higher than the middle: -0.26 at theta 0.24 against -0.3 at 0.
            if (h.facing(theta, -0.3) > 0.05)
                pts.push_back(h.at(theta, -0.3 + 0.01 * std::abs(i), 2));
        }
        drawStroke3(h.c, h.proj, pts, h.ch.facialHair, 3.2 * s, false);
        return;
    }
    Shell sh;
    const Vec3 radii = m == Moustache::Walrus ? Vec3{24, 10, 10} : Vec3{19, 6.5, 8};
    sh.parts = {{h.at(0, -0.31, 6), radii}};
    sh.palette = {h.ch.facialHair};
    // On a head turned away the moustache is only seen where it lies on the face: the
    // rest would hang in the air past the cheek.
    sh.paint = [&h](const Surface& p) { return h.offHead(p.object) ? -1 : 0; };
    sh.outline = lineWidth(h);
    drawShell(h.c, h.proj, sh);
    if (m == Moustache::Handlebar) {
        for (int side = -1; side <= 1; side += 2) {
            if (h.facing(side * 0.42, -0.26) < 0.1 || h.offHead(h.at(side * 0.5, -0.2, 4)))
                continue;
            const Vec2 a = h.screen(side * 0.33, -0.32, 4);
            const Vec2 b = h.screen(side * 0.5, -0.2, 4);
            cairo_new_path(h.c.cr());
            cairo_move_to(h.c.cr(), a.x, a.y);
            cairo_curve_to(h.c.cr(), a.x + side * 8 * s, a.y + 4 * s, b.x + side * 6 * s, b.y, b.x,
                           b.y - 3 * s);
            h.c.stroke(kInk, 7.5 * s);
            // Same curve again, 3.5 wide over 7.5, which leaves an ink border of 2 on each side,
            // times the scale.
            cairo_new_path(h.c.cr());
            cairo_move_to(h.c.cr(), a.x, a.y);
            cairo_curve_to(h.c.cr(), a.x + side * 8 * s, a.y + 4 * s, b.x + side * 6 * s, b.y, b.x,
                           b.y - 3 * s);
            h.c.stroke(h.ch.facialHair, 3.5 * s);
        }
    }
}

void cheeks(const HeadContext& h) {
    const double s = h.scale();
    for (int side = -1; side <= 1; side += 2) {
        const double theta = side * 0.62;
        const double f = h.facing(theta, -0.2);
        if (f < 0.2) continue;
        const Vec2 p = h.screen(theta, -0.2, 1);
        if (h.ch.blush || h.pose.mood == Mood::Happy) {
            cairo_new_path(h.c.cr());
            h.c.ellipse(p.x, p.y, 9 * squash(f) * s, 5.5 * s);
            h.c.fill(Rgb::hex(0xf06a6a, 0.45));
        }
        if (h.ch.freckles) {
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(h.c.cr());
                // The middle freckle sits 4 s lower than its neighbours, so the three form a small
                // V.
                h.c.ellipse(p.x + (i - 1) * 5 * s * squash(f), p.y - 3 * s + (i % 2) * 4 * s,
                            1.5 * s, 1.5 * s);
                h.c.fill(Rgb::hex(0xa0522d));
            }
        }
    }
}

void wrinkles(const HeadContext& h) {
    if (!h.ch.wrinkles) return;
    const double s = h.scale();
    for (int side = -1; side <= 1; side += 2) {
        const double theta = side * 0.64;
        if (h.facing(theta, 0.05) < 0.2) continue;
        // Three creases fan out beside the eye: their inner ends are 0.06 apart in latitude, their
        // outer ends 0.09.
        for (int i = -1; i <= 1; ++i) {
            const Vec2 a = h.screen(theta, 0.06 + i * 0.06, 1);
            const Vec2 b = h.screen(theta + side * 0.09, 0.06 + i * 0.09, 1);
            h.c.line({a, b}, h.ch.skin.shade(0.4), 2 * s);
        }
    }
    if (h.facing(0, 0.52) > 0.3) {
        for (int i = 0; i < 2; ++i) {
            std::vector<Vec3> pts;
            for (int k = -3; k <= 3; ++k) pts.push_back(h.at(k * 0.07, 0.5 + i * 0.08, 1));
            drawStroke3(h.c, h.proj, pts, h.ch.skin.shade(0.35), 2 * s, false);
        }
    }
}

// Draws each lens that faces the viewer well enough, then the bridge, then one arm if the head is
// turned. The inner list gathers one bridge end per drawn lens, so the bridge appears only when
// both are there and never for a monocle.
void glasses(const HeadContext& h) {
    const Glasses g = h.ch.glasses;
    if (g == Glasses::None) return;
    const double s = h.scale();
    const double big = g == Glasses::Big ? 1.35 : 1.0;
    std::vector<Vec2> inner;
    for (int side = -1; side <= 1; side += 2) {
        if (g == Glasses::Monocle && side < 0) continue;
        const double theta = side * kEyeTheta;
        // A lens seen this far aside would stand off the head's outline: on a head turned
        // away only the arm is left.
        const double f = h.facing(theta, kEyePhi);
        if (f < 0.45) continue;
        const Vec2 p = h.screen(theta, kEyePhi, 5);
        const double rx = 15 * big * squash(f) * s;
        const double ry = 14 * big * s;
        // Only adds the outline to the current path, so one shape serves the fill and both
        // strokes; the path is started afresh before each.
        const auto ring = [&] {
            if (g == Glasses::Square) {
                h.c.roundedRect(p.x - rx, p.y - ry * 0.85, 2 * rx, 1.7 * ry, 5 * s);
            } else {
                h.c.ellipse(p.x, p.y, rx, ry);
            }
        };
        if (g == Glasses::Shades) {
            h.c.shape(ring, Style{Rgb::hex(0x1c1c28), lineWidth(h), 0, 0.25, 4 * s});
        } else {
            cairo_new_path(h.c.cr());
            ring();
            h.c.fill(Rgb::hex(0xdff4ff, 0.25));
            cairo_new_path(h.c.cr());
            ring();
            h.c.stroke(kInk, 5.5 * s + 1);
            cairo_new_path(h.c.cr());
            ring();
            h.c.stroke(h.ch.glassesColour, 3 * s);
        }
        inner.push_back(h.screen(side * 0.13, kEyePhi, 6));
    }
    if (inner.size() == 2) h.c.line(inner, kInk, 3.5 * s);
    // Below a yaw of about 29 degrees no arm is drawn. Beyond it, the arm is on the side opposite
    // to the sign of the yaw.
    if (std::abs(h.pose.yaw) > 0.5) {
        const int side = h.pose.yaw > 0 ? -1 : 1;
        std::vector<Vec3> arm;
        // The arm runs back to the ear under the hair, not over it.
        for (double t = 0.62; t <= 1.5; t += 0.1) {
            // Hair ends the arm for good, while a sample that merely faces away is skipped and the
            // loop goes on.
            if (underHair(h, side * t, kEyePhi + 0.04)) break;
            if (h.facing(side * t, kEyePhi) > 0.05)
                arm.push_back(h.at(side * t, kEyePhi + 0.04, 3));
        }
        if (arm.size() >= 2) drawStroke3(h.c, h.proj, arm, h.ch.glassesColour, 3 * s, true);
    }
}

void earring(const HeadContext& h) {
    if (!h.ch.earring) return;
    for (int side = -1; side <= 1; side += 2) {
        if (h.proj.facing({static_cast<double>(side), 0, 0.3}) < -0.1) continue;
        // The offset is added in head space before projecting, so the ring hangs beside the ear
        // spot at any turn. The later shift by 4 is in screen space and is therefore scaled by
        // hand.
        const Vec2 p = h.proj.toScreen(h.at(side * kPi / 2, -0.2) + Vec3{side * 4.0, -6, -4});
        cairo_new_path(h.c.cr());
        h.c.ellipse(p.x, p.y + 4 * h.scale(), 4 * h.scale(), 5 * h.scale());
        h.c.stroke(kInk, 4.5 * h.scale());
        cairo_new_path(h.c.cr());
        h.c.ellipse(p.x, p.y + 4 * h.scale(), 4 * h.scale(), 5 * h.scale());
        h.c.stroke(Rgb::hex(0xf4c030), 2.2 * h.scale());
    }
}

}  // namespace

// The order is what layers the face: the moustache covers nose and mouth, and the glasses cover
// eyes and brows. Cheeks, wrinkles and the earring have no switch of their own and follow Skin,
// with the earring last so that nothing here paints over it.
void drawFace(const HeadContext& h) {
    namespace k = component;
    if (h.shows(k::Skin)) {
        cheeks(h);
        wrinkles(h);
    }
    if (h.shows(k::Nose)) nose(h);
    if (h.shows(k::Mouth)) mouth(h);
    if (h.shows(k::Moustache)) moustache(h);
    if (h.shows(k::EyeL)) oneEye(h, -1);
    if (h.shows(k::EyeR)) oneEye(h, 1);
    if (h.shows(k::BrowL)) oneBrow(h, -1);
    if (h.shows(k::BrowR)) oneBrow(h, 1);
    if (h.shows(k::Glasses)) glasses(h);
    if (h.shows(k::Skin)) earring(h);
}

}  // namespace artgen
