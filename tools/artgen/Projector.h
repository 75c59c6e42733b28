#pragma once

#include "Geometry.h"

namespace artgen {

// Where a head looks: yaw turns the face toward the viewer's right (radians),
// pitch lifts the chin.
struct View {
    double yaw = 0;
    double pitch = 0;
};

// Orthographic camera a little above the figures. Object space: x to the
// viewer's right, y up, z out of the face; screen y grows downward.
class Projector {
  public:
    Projector(Vec2 origin, double scale, View view);

    Vec3 toView(Vec3 p) const;
    Vec3 toObject(Vec3 v) const;
    Vec2 toScreen(Vec3 p) const;
    // Screen point back to view space (z = 0).
    Vec3 screenToView(Vec2 s) const;
    // How much an object-space normal faces the viewer (-1 to 1).
    double facing(Vec3 normal) const { return toView(normal).z; }
    double scale() const { return scale_; }
    Vec2 origin() const { return origin_; }

  private:
    Vec2 origin_;
    double scale_;
    double cy_, sy_, cp_, sp_;
};

// The light comes from the upper left, slightly in front (view space).
Vec3 lightDirection();

}  // namespace artgen
