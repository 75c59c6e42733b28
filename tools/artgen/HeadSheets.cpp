/*
 * Supplies the opponents' head poses and paints the score-face sheets. Each sheet is a row of
 * square cells, and duo fills each cell with two small heads in one mood.
 */
#include "HeadSheets.h"

#include "Characters.h"
#include "Head.h"

namespace artgen {

namespace {

constexpr double kFaceCell = 120;

}  // namespace

Pose opponentPose(int frame) {
    Pose p;
    if (frame == 1) {
        p.yaw = 0.55;
        p.pitch = 0.22;
        p.gaze = {0.45, -0.75};
        p.thinking = true;
    } else if (frame == 2) {
        p.yaw = 1.62;
        p.gaze = {1, 0};
    } else {
        // Any frame other than 1 and 2 ends up here, with the head nearly straight on.
        p.yaw = 0.12;
        p.gaze = {-0.12, 0.05};
    }
    return p;
}

namespace {

// Two heads of a duo side by side, the second a little behind.
void duo(const Canvas& c, const Character& left, const Character& right, Mood mood) {
    Pose pl;
    pl.mood = mood;
    pl.yaw = 0.35;
    Pose pr = pl;
    pr.yaw = -0.35;
    {
        // The right head goes first so that the left one, set lower, overlaps it.
        Saved s(c);
        paintHead(c, right, pr, {27, 6}, 0.46);
    }
    paintHead(c, left, pl, {-24, 14}, 0.46);
}

}  // namespace

void paintOurFaces(const Canvas& c) {
    const Mood moods[3] = {Mood::Sad, Mood::Neutral, Mood::Happy};
    for (int frame = 0; frame < 3; ++frame) {
        c.inCell(frame, 3, kFaceCell, kFaceCell,
                 [&] { duo(c, player(), partner(), moods[frame]); });
    }
}

void paintTheirFaces(const Canvas& c, int pair) {
    // The second half mirrors the first; the order must match the frame numbers promised in the
    // header.
    const Mood moods[6] = {Mood::Happy, Mood::Neutral, Mood::Sad,
                           Mood::Sad,   Mood::Neutral, Mood::Happy};
    const Character a = opponent(pair, 1);
    const Character b = opponent(pair, 3);
    for (int frame = 0; frame < 6; ++frame) {
        c.inCell(frame, 6, kFaceCell, kFaceCell, [&] { duo(c, a, b, moods[frame]); });
    }
}

}  // namespace artgen
