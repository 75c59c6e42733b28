#pragma once

#include "Canvas.h"
#include "Character.h"
#include "Projector.h"
#include "Shell.h"

namespace artgen {

// Shared state while one head is drawn: the character, the pose, the camera
// and the head's ellipsoids (object units are pixels at scale 1).
struct HeadContext {
    const Canvas& c;
    const Character& ch;
    const Pose& pose;
    Projector proj;
    Ellipsoid skull;
    Ellipsoid jaw;

    HeadContext(const Canvas& canvas, const Character& character, const Pose& p, Vec2 origin,
                double scale);

    // Point on the skull at a longitude and latitude, lifted along its normal.
    Vec3 at(double theta, double phi, double lift = 0) const;
    Vec2 screen(double theta, double phi, double lift = 0) const;
    double facing(double theta, double phi) const;
    double scale() const { return proj.scale(); }
    double moodSmile() const;
    // Whether the skull or jaw stands between a point and the viewer.
    bool behindHead(Vec3 p) const;
    // Whether a point is seen past the head's outline, against the background.
    bool offHead(Vec3 p) const;
    bool shows(unsigned parts) const { return (pose.show & parts) != 0; }
};

// Draws the whole head centred on origin.
void paintHead(const Canvas& c, const Character& ch, const Pose& pose, Vec2 origin,
               double scale = 1.0);

// The parts, in the order they are drawn.
void drawHairBehind(const HeadContext& h);
void drawHair(const HeadContext& h);
void drawHat(const HeadContext& h);
// A beanie's pompom, drawn apart from the beanie so that it can bob.
void drawPompom(const HeadContext& h);
Vec3 pompomCentre(const HeadContext& h);
void drawFace(const HeadContext& h);
void drawRobotHead(const HeadContext& h);

// Shared by the parts: the hair cap's edge latitude at a longitude.
double hairlineOf(Hair hair, double theta);
// Whether the hair covers the skull at a longitude and latitude.
bool underHair(const HeadContext& h, double theta, double phi);

}  // namespace artgen
