/*
 * Draws convex solids and strokes as flat polygons by projecting their points to the screen.
 * Frustums and slabs get their silhouette from the convex hull of the projected points, with the
 * top face painted over it. Boxes are drawn face by face, leaving out those turned away. None of
 * this keeps a depth buffer, so callers must draw from back to front.
 */
#include "Solids.h"

#include <algorithm>
#include <array>

namespace artgen {

std::vector<Vec2> projectAll(const Projector& proj, const std::vector<Vec3>& points) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const Vec3& p : points) out.push_back(proj.toScreen(p));
    return out;
}

// Andrew's monotone chain: sorts by x then y, builds one side of the hull from left to right and
// the other on the way back. Fewer than three points come back unchanged.
std::vector<Vec2> convexHull(std::vector<Vec2> p) {
    if (p.size() < 3) return p;
    std::sort(p.begin(), p.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto cross = [](Vec2 o, Vec2 a, Vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vec2> h(p.size() * 2);
    std::size_t k = 0;
    // Popping on a cross product of 0 as well as on negative ones drops duplicates and points in
    // the middle of a straight edge.
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The limit t protects the finished first side, so the way back cannot pop into it.
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is dropped.
    h.resize(k - 1);
    return h;
}

std::vector<Vec3> horizontalRing(Vec3 centre, double rx, double rz, int count) {
    std::vector<Vec3> ring;
    for (int i = 0; i < count; ++i) {
        // Starts at the front (+z) and turns toward +x, the same sense as the longitude on a
        // shell.
        const double a = 2 * kPi * i / count;
        ring.push_back(centre + Vec3{rx * std::sin(a), 0, rz * std::cos(a)});
    }
    return ring;
}

void drawFrustum(const Canvas& c, const Projector& proj, Vec3 base, Vec2 r0, Vec2 r1, double h,
                 const Style& side, const Rgb& top) {
    const auto bottom = horizontalRing(base, r0.x, r0.y);
    const auto upper = horizontalRing(base + Vec3{0, h, 0}, r1.x, r1.y);
    std::vector<Vec3> all = bottom;
    all.insert(all.end(), upper.begin(), upper.end());
    // The solid is convex, so the hull of both projected rings is its exact outline, up to the
    // number of ring points, from whatever angle it is seen.
    const auto hull = convexHull(projectAll(proj, all));
    c.shape([&] { c.polygon(hull); }, side);
    // The lid is drawn last, over the side, and only when seen from above; close to edge-on it
    // would be just a sliver of ink.
    if (proj.facing({0, 1, 0}) > 0.02) {
        const auto lid = projectAll(proj, upper);
        c.shape([&] { c.polygon(lid); }, Style{top, side.line, 0, 0.15, 3});
    }
}

void drawFlat(const Canvas& c, const Projector& proj, const std::vector<Vec3>& outline,
              double thickness, const Style& style) {
    std::vector<Vec3> all = outline;
    for (const Vec3& p : outline) all.push_back(p + Vec3{0, -thickness, 0});
    const auto hull = convexHull(projectAll(proj, all));
    const auto face = projectAll(proj, outline);
    // The slab's edge shows below its top face; both are convex.
    c.shape([&] { c.polygon(hull); }, Style{style.fill.shade(0.25), style.line, 0, 0, 0});
    // Filled with no line of its own; the thinner stroke below then marks the rim between the face
    // and the slab's edge.
    c.shape([&] { c.polygon(face); }, Style{style.fill, 0, 0, style.light, style.depth});
    cairo_new_path(c.cr());
    c.polygon(face);
    c.stroke(style.ink, style.line * 0.7);
}

void drawBox(const Canvas& c, const Projector& proj, Vec3 centre, Vec3 half, double yaw,
             const Rgb& colour, double line) {
    const double cs = std::cos(yaw), sn = std::sin(yaw);
    const auto rot = [&](Vec3 v) { return Vec3{v.x * cs + v.z * sn, v.y, -v.x * sn + v.z * cs}; };
    const std::array<Vec3, 6> normals{Vec3{1, 0, 0},  Vec3{-1, 0, 0}, Vec3{0, 1, 0},
                                      Vec3{0, -1, 0}, Vec3{0, 0, 1},  Vec3{0, 0, -1}};
    const Vec3 light = lightDirection();
    for (const Vec3& n : normals) {
        const Vec3 wn = rot(n);
        const Vec3 vn = proj.toView(wn);
        // Only faces turned to the viewer are kept. On a convex box these never overlap on screen,
        // so they need no sorting.
        if (vn.z <= 0.001) continue;
        // Two axes spanning the face.
        const Vec3 u = std::abs(n.x) > 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
        const Vec3 w = std::abs(n.z) > 0 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
        const Vec3 hn{n.x * half.x, n.y * half.y, n.z * half.z};
        const Vec3 hu{u.x * half.x, u.y * half.y, u.z * half.z};
        const Vec3 hw{w.x * half.x, w.y * half.y, w.z * half.z};
        // The signs change one at a time, so the corners go round the face; another order could
        // give a crossed quad.
        std::vector<Vec3> quad{hn + hu + hw, hn + hu - hw, hn - hu - hw, hn - hu + hw};
        for (Vec3& q : quad) q = centre + rot(q);
        const auto pts = projectAll(proj, quad);
        const double lit = vn.dot(light);
        const Rgb col = lit < 0.1 ? colour.shade(0.25) : lit > 0.7 ? colour.tint(0.18) : colour;
        c.shape([&] { c.polygon(pts); }, Style{col, line, 0, 0, 0});
    }
}

void drawStroke3(const Canvas& c, const Projector& proj, const std::vector<Vec3>& points,
                 const Rgb& colour, double width, bool outlined) {
    const auto pts = projectAll(proj, points);
    // The ink goes first and is 6 wider, leaving a rim of 3 on either side of the colour, whatever
    // the width.
    if (outlined) c.line(pts, kInk, width + 6);
    c.line(pts, colour, width);
}

}  // namespace artgen
