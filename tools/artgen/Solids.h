#pragma once

#include <vector>

#include "Canvas.h"
#include "Projector.h"

namespace artgen {

// Simple solids drawn as flat shapes through a projector: hat crowns, brims,
// visors, boxes. Sizes are in object units.
std::vector<Vec2> projectAll(const Projector& proj, const std::vector<Vec3>& points);
std::vector<Vec2> convexHull(std::vector<Vec2> points);
std::vector<Vec3> horizontalRing(Vec3 centre, double rx, double rz, int count = 48);

// A vertical frustum standing on base (radii r0 at the base, r1 at the top).
void drawFrustum(const Canvas& c, const Projector& proj, Vec3 base, Vec2 r0, Vec2 r1, double h,
                 const Style& side, const Rgb& top);

// A flat shape lying in a horizontal plane (brims, visors), as a thin slab.
void drawFlat(const Canvas& c, const Projector& proj, const std::vector<Vec3>& outline,
              double thickness, const Style& style);

// A box turned by yaw around its vertical axis; faces shaded by the light.
void drawBox(const Canvas& c, const Projector& proj, Vec3 centre, Vec3 half, double yaw,
             const Rgb& colour, double line = 3.2);

// A thick stroke through projected points.
void drawStroke3(const Canvas& c, const Projector& proj, const std::vector<Vec3>& points,
                 const Rgb& colour, double width, bool outlined);

}  // namespace artgen
