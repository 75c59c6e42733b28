/*
 * Converts between the tables' x,y pairs and the engine's typed property values, and turns seat-1
 * values into seat-3 ones. Writing goes through `apply` and reading through `current`, both by the
 * property's name, so the two conversions must stay inverse to each other for each property.
 */
#include "players/look/LookValues.h"

#include "table/rules/OpponentProfile.h"

namespace zibs::look {

const char* propertyName(Prop p) {
    switch (p) {
        case Prop::Frame:
            return "frame";
        case Prop::Position:
            return "position";
        case Prop::Order:
            return "z_index";
        case Prop::Scale:
            return "scale";
        case Prop::Rotation:
            return "rotation";
        case Prop::Visible:
            return "visible";
        case Prop::Columns:
            return "hframes";
        case Prop::Flip:
            return "flip_h";
    }
    return "";
}

// Points keep both numbers, switches are on for any x but 0, and the rest use x alone and drop y.
engine::Value toValue(Prop p, XY v) {
    switch (p) {
        case Prop::Position:
        case Prop::Scale:
            return engine::Vec2{v.x, v.y};
        case Prop::Visible:
        case Prop::Flip:
            return v.x != 0;
        default:
            return v.x;
    }
}

XY fromValue(Prop p, const engine::Value& v) {
    switch (p) {
        case Prop::Position:
        case Prop::Scale: {
            const engine::Vec2 q = engine::asVec2(v);
            return {q.x, q.y};
        }
        case Prop::Visible:
        case Prop::Flip:
            return {engine::asBool(v) ? 1.0 : 0.0};
        default:
            return {engine::asNumber(v)};
    }
}

// A property the node doesn't have reads as 0,0 and raises no error.
XY current(const engine::Node& n, Prop p) {
    engine::Value v;
    if (!n.getProperty(propertyName(p), v)) return {};
    return fromValue(p, v);
}

// For absolute values: x 96 becomes 1024 - 96 = 928, rotation 10 becomes -10, and a flip of 0
// becomes 1.
XY mirroredValue(Prop p, XY v) {
    switch (p) {
        case Prop::Position:
            return {zibs::kTableWidth - v.x, v.y};
        case Prop::Rotation:
            return {-v.x};
        case Prop::Flip:
            return {v.x != 0 ? 0.0 : 1.0};
        default:
            return v;
    }
}

// For differences, which have no table edge to measure from: a move of 4 to the right becomes -4,
// not 1020.
XY mirroredOffset(Prop p, XY d) {
    switch (p) {
        case Prop::Position:
            return {-d.x, d.y};
        case Prop::Rotation:
            return {-d.x};
        default:
            return d;
    }
}

void apply(engine::Node& n, Prop p, XY v) {
    n.setProperty(propertyName(p), toValue(p, v));
}

}  // namespace zibs::look
