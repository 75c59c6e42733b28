#pragma once

// Short ways to write the look tables' settings and keys, so that each row reads like the
// motion it describes. Used only where the tables are written.

#include "players/look/LookTables.h"

namespace zibs::look::shorthand {

inline Setting F(const char* p, double f) {
    return {p, Prop::Frame, {f}};
}
inline Setting P(const char* p, double x, double y) {
    return {p, Prop::Position, {x, y}};
}
inline Setting O(const char* p, double z) {
    return {p, Prop::Order, {z}};
}
inline Setting S(const char* p, double x, double y) {
    return {p, Prop::Scale, {x, y}};
}
inline Setting R(const char* p, double deg) {
    return {p, Prop::Rotation, {deg}};
}
inline Setting V(const char* p, bool shown) {
    return {p, Prop::Visible, {shown ? 1.0 : 0.0}};
}
inline Setting C(const char* p, double columns) {
    return {p, Prop::Columns, {columns}};
}

inline SignKey base(double t) {
    return {t, {}, true};
}
inline SignKey plus(double t, XY d) {
    return {t, d, true};
}
inline SignKey at(double t, XY v) {
    return {t, v, false};
}

// Base at 0, base + d at t, base at 2t, base + d at 3t, base at 4t.
inline Keys wiggle(XY d, double t) {
    return {base(0), plus(t, d), base(2 * t), plus(3 * t, d), base(4 * t)};
}
// Base + d at 0 and at h, the base at e.
inline Keys holdPlus(XY d, double h, double e) {
    return {plus(0, d), plus(h, d), base(e)};
}
// v at 0 and at h, back at e.
inline Keys hold(XY v, double h, XY back, double e) {
    return {at(0, v), at(h, v), at(e, back)};
}
// v at 0 and at h, the base at e.
inline Keys holdThenBase(XY v, double h, double e) {
    return {at(0, v), at(h, v), base(e)};
}
// Base at 0, base + d at m, base at e.
inline Keys out(XY d, double m, double e) {
    return {base(0), plus(m, d), base(e)};
}
// Visible at 0 and at h, hidden at e.
inline Keys shown(double h, double e) {
    return {at(0, {1}), at(h, {1}), at(e, {0})};
}

inline std::array<std::optional<Keys>, 3> all(const Keys& k) {
    return {k, k, k};
}
inline std::array<std::optional<Keys>, 3> poses(std::optional<Keys> facing,
                                                std::optional<Keys> third,
                                                std::optional<Keys> turned) {
    return {std::move(facing), std::move(third), std::move(turned)};
}

inline SignTrack track(const char* target, Prop p, bool discrete,
                       std::array<std::optional<Keys>, 3> keys) {
    return {target, p, discrete, std::move(keys), false};
}

}  // namespace zibs::look::shorthand
