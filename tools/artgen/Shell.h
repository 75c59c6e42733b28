#pragma once

#include <functional>
#include <vector>

#include "Canvas.h"
#include "Projector.h"

namespace artgen {

struct Ellipsoid {
    Vec3 centre;
    Vec3 radii;
};

// A point hit on one of a shell's ellipsoids.
struct Surface {
    int part = 0;      // which ellipsoid of the shell
    Vec3 unit;         // the point on the unit sphere of that ellipsoid
    double theta = 0;  // longitude: 0 at the front, + toward object x
    double phi = 0;    // latitude: + upward
    Vec3 object;       // the point in object space
};

// A painted surface made of ellipsoids: the painter returns a palette slot
// for each point, or -1 where the shell is empty. Drawn per pixel with flat
// cartoon shading (a hard shadow side) and a bold outline.
struct Shell {
    std::vector<Ellipsoid> parts;
    std::function<int(const Surface&)> paint;
    std::vector<Rgb> palette;
    double outline = 3.2;
    double shadow = 0.2;
    bool seams = false;     // ink lines where the palette slot changes
    bool backOnly = false;  // keep only the far side (the inside of a hood)
};

void drawShell(const Canvas& c, const Projector& proj, const Shell& shell);

// Point and normal on an ellipsoid at a longitude and latitude.
Vec3 onEllipsoid(const Ellipsoid& e, double theta, double phi);
Vec3 normalOn(const Ellipsoid& e, double theta, double phi);

}  // namespace artgen
