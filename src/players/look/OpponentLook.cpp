/*
 * Drives an opponent's figure from its pair's table. A pose writes its settings straight to the
 * nodes; a sign is first built as an animation from what the nodes show at that moment and then
 * played. Signs therefore depend on the pose applied before them, both for choosing the variant
 * and for the values that relative keys start from.
 */
#include "players/look/OpponentLook.h"

#include "engine/Log.h"
#include "players/look/LookValues.h"

namespace zibs::look {

// `look_` is looked up through `seat_`, not through the parameter already moved from, so `seat_`
// must stay declared before `look_`.
OpponentLook::OpponentLook(SeatFigure seat, engine::AnimationPlayer& signs)
    : seat_(std::move(seat)), look_(pairLook(seat_.pair)), signs_(signs) {}

engine::Node* OpponentLook::target(const std::string& name) const {
    if (name.empty()) return seat_.figure;
    if (name.front() == '@') return seat_.tableNode ? seat_.tableNode(name) : nullptr;
    return seat_.figure->child(name);
}

// Order matters here: the seat's own head frame wins over the table on both seats, then a listed
// seat-3 exception is taken as it stands, and only what is left gets mirrored.
XY OpponentLook::poseValue(int pose, const Setting& s) const {
    if (s.part == "Head" && s.prop == Prop::Frame)
        return {static_cast<double>(seat_.headFrames[static_cast<std::size_t>(pose)])};
    if (!seat_.mirrored) return s.v;
    for (const SeatException& e : seat3PoseExceptions()) {
        if (e.pair == seat_.pair && (e.pose == pose || e.pose == -1) && e.part == s.part &&
            e.prop == s.prop)
            return e.v;
    }
    return mirroredValue(s.prop, s.v);
}

void OpponentLook::applyPose(int rando) {
    seat_.figure->show();
    const int pose = poseOfDraw(rando);
    for (const Setting& s : look_.poses[static_cast<std::size_t>(pose)]) {
        if (engine::Node* n = target(s.part)) apply(*n, s.prop, poseValue(pose, s));
    }
}

int OpponentLook::headPose() const {
    const engine::Node* head = seat_.figure->child("Head");
    return head ? static_cast<int>(current(*head, Prop::Frame).x) : 0;
}

// Picks the key set for a sign. Only the two draw variants use `rando`; the others read what the
// figure shows, and a head frame that matches none of the seat's three counts as facing.
Pose OpponentLook::variant(int rando) const {
    const auto byHead = [&] {
        const int frame = headPose();
        for (int p = 0; p < 3; ++p)
            if (seat_.headFrames[static_cast<std::size_t>(p)] == frame) return Pose(p);
        return Facing;
    };
    switch (look_.variant) {
        case Variant::Draw:
            return poseOfDraw(rando);
        case Variant::DrawThirdOnly:
            return rando == 2 ? Third : Facing;
        case Variant::MouthFrame: {
            const engine::Node* mouth = target("Mouth");
            const int frame = mouth ? static_cast<int>(current(*mouth, Prop::Frame).x) : 0;
            return frame == 0 ? Facing : frame == 2 ? Turned : Third;
        }
        default:
            return byHead();
    }
}

// On seat 3 an absolute key is mirrored whole, but a relative one only has its offset turned, as
// the base is read from a node already on that side: base 938 with offset 4 gives 934.
XY OpponentLook::keyValue(const SignTrack& t, const SignKey& k, XY base, Pose variant) const {
    if (!k.relative) return seat_.mirrored ? mirroredValue(t.prop, k.v) : k.v;
    XY d = k.v;
    if (seat_.mirrored && !t.sameSideways) {
        // Zero offsets are left out of this special case so that the keys at rest stay on the base
        // and only the moving ones go 10 to the left.
        const bool pair2Mouth = seat_.pair == 2 && t.target == "Mouth" &&
                                t.prop == Prop::Position && variant == Facing &&
                                (d.x != 0 || d.y != 0);
        d = pair2Mouth ? kPair2Seat3MouthOffset : mirroredOffset(t.prop, d);
    }
    return {base.x + d.x, base.y + d.y};
}

void OpponentLook::addTrack(engine::Animation& a, const SignTrack& t, Pose variant) {
    const auto& keys = t.keys[static_cast<std::size_t>(variant)];
    if (!keys) return;
    engine::Node* n = target(t.target);
    if (!n) {
        engine::console("sign of pair " + std::to_string(seat_.pair) + ": no node \"" + t.target +
                        "\" in " + seat_.figure->path());
        return;
    }
    const bool jumps = t.discrete || t.prop == Prop::Visible;
    const int i = a.addTrack(n->path(), propertyName(t.prop),
                             jumps ? engine::UpdateMode::Discrete : engine::UpdateMode::Continuous);
    // Read once before any key is made, so all relative keys of the track share the same starting
    // value.
    const XY base = current(*n, t.prop);
    for (const SignKey& k : *keys)
        a.tracks[static_cast<std::size_t>(i)].insertKey(
            k.t, toValue(t.prop, keyValue(t, k, base, variant)));
}

// A silent variant returns before the tracks are cleared, so `a` keeps its earlier content and
// `playSign` leaves the player alone.
bool OpponentLook::buildSign(int n, int rando, engine::Animation& a) {
    if (n < 1 || n > 4) return false;
    const SignRow& row = look_.signs[static_cast<std::size_t>(n - 1)];
    const Pose v = variant(rando);
    if (row.silent[static_cast<std::size_t>(v)]) return false;
    a.clearTracks();
    for (const SignTrack& t : row.tracks) addTrack(a, t, v);
    return true;
}

bool OpponentLook::playSign(int n, int rando) {
    const std::string name = "Signe" + std::to_string(n);
    if (!buildSign(n, rando, signs_.animation(name))) return false;
    signs_.play(name);
    return true;
}

}  // namespace zibs::look
