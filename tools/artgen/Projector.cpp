/*
 * Turns points between a head's own space, the viewer's space and the screen, with the sines and
 * cosines worked out once per projector.
 */
#include "Projector.h"

namespace artgen {

namespace {
constexpr double kCameraTilt = 0.16;
}

Projector::Projector(Vec2 origin, double scale, View view)
    : origin_(origin),
      scale_(scale),
      cy_(std::cos(view.yaw)),
      sy_(std::sin(view.yaw)),
      cp_(std::cos(view.pitch - kCameraTilt)),
      sp_(std::sin(view.pitch - kCameraTilt)) {}

// Yaw comes first, then pitch with the camera's tilt taken off, so a level head is seen slightly
// from above.
Vec3 Projector::toView(Vec3 p) const {
    const double x = p.x * cy_ + p.z * sy_;
    const double z1 = -p.x * sy_ + p.z * cy_;
    const double y = p.y * cp_ + z1 * sp_;
    const double z = -p.y * sp_ + z1 * cp_;
    return {x, y, z};
}

// Undoes toView by turning back in the opposite order: pitch, then yaw.
Vec3 Projector::toObject(Vec3 v) const {
    const double y = v.y * cp_ - v.z * sp_;
    const double z1 = v.y * sp_ + v.z * cp_;
    const double x = v.x * cy_ - z1 * sy_;
    const double z = v.x * sy_ + z1 * cy_;
    return {x, y, z};
}

Vec2 Projector::toScreen(Vec3 p) const {
    const Vec3 v = toView(p);
    return {origin_.x + v.x * scale_, origin_.y - v.y * scale_};
}

// Needs a nonzero scale.
Vec3 Projector::screenToView(Vec2 s) const {
    return {(s.x - origin_.x) / scale_, -(s.y - origin_.y) / scale_, 0};
}

Vec3 lightDirection() {
    return Vec3{-0.55, 0.6, 0.6}.normalized();
}

}  // namespace artgen
