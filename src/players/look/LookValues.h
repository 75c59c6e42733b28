#pragma once

// Turns the look tables' settings and keys into node properties, for seat 1 as written and
// for seat 3 mirrored about the table's middle. Free functions; nothing is owned.

#include <string>

#include "engine/Node.h"
#include "players/look/LookTables.h"

namespace zibs::look {

// The node property a table property drives.
const char* propertyName(Prop p);
// A table value as the node property's value.
engine::Value toValue(Prop p, XY v);
// A node property's value as a table value.
XY fromValue(Prop p, const engine::Value& v);
// The node's current value of the property.
XY current(const engine::Node& n, Prop p);

// Seat 3's value for a value that seat 1 sets: positions at 1024 - x, rotations and
// flips reversed, anything else the same.
XY mirroredValue(Prop p, XY v);
// Seat 3's offset for a sideways movement of seat 1.
XY mirroredOffset(Prop p, XY d);

void apply(engine::Node& n, Prop p, XY v);

}  // namespace zibs::look
