#pragma once

// The opponents' looks as plain data: each pair's figure parts with their starting values,
// the three poses and the four signs. Read by the seat looks and by the picture generator,
// which draws every part to fit these values; owned by nobody (static tables).

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zibs::look {

inline constexpr int kPairs = 15;

// The opponent poses, numbered like the head frame that shows them.
enum Pose { Facing = 0, Third = 1, Turned = 2 };

enum class Prop { Frame, Position, Order, Scale, Rotation, Visible, Columns, Flip };

// A number (x only) or a point, a scale or an offset.
struct XY {
    double x = 0;
    double y = 0;
    bool operator==(const XY&) const = default;
};

// One property of one part of the figure set to one value.
struct Setting {
    std::string part;
    Prop prop;
    XY v;
};
using PoseEntry = std::vector<Setting>;

// A part of a seat-1 figure and what the table screen starts it with.
struct PartDef {
    std::string name;
    int frames = 1;  // frames of its sheet, in one row
    XY position;
    bool visible = true;
    XY scale{1, 1};
    int frame = 0;
};

// A key of a sign track: absolute, or relative to the part's value when the sign is built.
struct SignKey {
    double t;
    XY v;
    bool relative;
};
using Keys = std::vector<SignKey>;

// What a track drives: a part of the figure, the figure itself ("") or a table node of the
// seat ("@Corps", "@Bras", "@Head1" third-pose head, "@Head2" facing head).
struct SignTrack {
    std::string target;
    Prop prop;
    bool discrete;
    // Keys per pose variant; no value: the track is not built in that variant.
    std::array<std::optional<Keys>, 3> keys;
    // Sideways offsets that run the same way on both seats.
    bool sameSideways = false;
};

struct SignRow {
    std::vector<SignTrack> tracks;
    // Variants in which nothing is played.
    std::array<bool, 3> silent{false, false, false};
};

// How a pair picks a sign's variant when it is built.
enum class Variant { None, Draw, DrawThirdOnly, HeadFrame, MouthFrame };

struct PairLook {
    std::vector<PartDef> parts;
    std::array<PoseEntry, 3> poses;
    std::array<SignRow, 4> signs;
    Variant variant = Variant::None;
};

const PairLook& pairLook(int pair);
// The pose a pose draw gives: 1 turned, 2 third, any other facing.
constexpr Pose poseOfDraw(int rando) {
    return rando == 1 ? Turned : rando == 2 ? Third : Facing;
}

// Values of seat 3 that mirroring alone does not give.
struct SeatException {
    int pair;
    int pose;  // -1: every pose
    std::string part;
    Prop prop;
    XY v;
};
const std::vector<SeatException>& seat3PoseExceptions();
// Pair 2's mouth offset in its mouth sign when facing, on seat 3.
inline constexpr XY kPair2Seat3MouthOffset{-10, 0};
// Parts whose seat-3 sheet is drawn like seat 1's and flipped by the node instead.
bool restsFlippedOnSeat3(int pair, const std::string& part);

}  // namespace zibs::look
