/*
 * Poses the partner's figure from its table and plays its four signs. Signs 1 and 3 get their
 * fixed tracks in the constructor, while `playSign` builds signs 2 and 4 afresh, and the
 * pose-dependent tracks of sign 3, from where the parts are now. The pose must therefore be set
 * before a sign is played. There is no mirroring, as this figure has a single seat.
 */
#include "players/look/PartnerLook.h"

#include "engine/Sprite.h"
#include "players/look/LookValues.h"
#include "players/look/PartnerTables.h"

namespace zibs::look {

namespace {

// The head sign's first tracks: the figure sinks and comes back, the head tilts a little.
constexpr std::size_t kNodTracks = 3;
// The rotation the head reaches halfway through the nod, at 0.3, before it returns to 0.
constexpr double kNodTilt = 2;

}  // namespace

PartnerLook::PartnerLook(engine::Node& figure, engine::AnimationPlayer& signs)
    : figure_(figure), signs_(signs) {
    prepareHandAndNod();
}

// An empty `part` means the figure itself. A missing child still gets a track, under the path it
// would have, so the returned index can be used without a check.
int PartnerLook::addTrack(engine::Animation& a, const char* part, const char* property,
                          bool discrete) {
    engine::Node* n = *part ? figure_.child(part) : &figure_;
    return a.addTrack(n ? n->path() : figure_.path() + "/" + part, property,
                      discrete ? engine::UpdateMode::Discrete : engine::UpdateMode::Continuous);
}

engine::Vec2 PartnerLook::positionOf(const char* part) const {
    engine::Node* n = figure_.child(part);
    return n ? n->position : engine::Vec2{};
}

// Runs once, from the constructor. Each track is filled before the next is added, because adding
// one may invalidate the reference to the one before.
void PartnerLook::prepareHandAndNod() {
    engine::Animation& hand = signs_.animation("Signe1");
    hand.clearTracks();
    auto& shown = hand.tracks[static_cast<std::size_t>(addTrack(hand, "Main", "visible", true))];
    shown.insertKey(0, true);
    shown.insertKey(0.9, true);
    // No pose mentions Main, so this last key is what hides the hand again after the sign.
    shown.insertKey(1.2, false);

    // These three tracks must stay first and match `kNodTracks`: `playSign` removes everything
    // after them before adding the mouth and ear tracks of the current pose.
    engine::Animation& nod = signs_.animation("Signe3");
    nod.clearTracks();
    // Read only here, so the figure has to stand in its final place when the look is made; the nod
    // returns it to this point.
    const engine::Vec2 at = figure_.position;
    auto& sink = nod.tracks[static_cast<std::size_t>(addTrack(nod, "", "position", false))];
    sink.insertKey(0, at);
    sink.insertKey(0.3, at + engine::Vec2{0, kPartnerNod});
    sink.insertKey(0.6, at);
    auto& squash = nod.tracks[static_cast<std::size_t>(addTrack(nod, "Head", "scale", false))];
    squash.insertKey(0, engine::Vec2{1, 1});
    squash.insertKey(0.3, engine::Vec2{1, 0.97});
    squash.insertKey(0.6, engine::Vec2{1, 1});
    auto& tilt = nod.tracks[static_cast<std::size_t>(addTrack(nod, "Head", "rotation", false))];
    tilt.insertKey(0, 0.0);
    tilt.insertKey(0.3, kNodTilt);
    tilt.insertKey(0.6, 0.0);
}

void PartnerLook::apply(int pose) {
    figure_.show();
    for (const Setting& s : partnerPose(pose)) {
        // The qualifier is needed because the member `apply` hides the free function of the same
        // name.
        if (engine::Node* n = figure_.child(s.part)) look::apply(*n, s.prop, s.v);
    }
}

// Any draw but 2 or 3, 0 included, faces the human; the frightened pose is reached only through
// `applyAfraidPose`.
void PartnerLook::applyPose(int rando) {
    apply(rando == 2 ? TowardSeat1 : rando == 3 ? TowardSeat3 : FacingHuman);
}

void PartnerLook::applyAfraidPose() {
    apply(Afraid);
}

// The partner's head frame 1 faces the human, unlike the opponents' poses, where facing is 0; a
// missing head counts as facing too.
int PartnerLook::headPose() const {
    const auto* head = dynamic_cast<const engine::Sprite*>(figure_.child("Head"));
    return head ? head->frame() : 1;
}

bool PartnerLook::playSign(int n, int /*rando*/) {
    if (n < 1 || n > 4) return false;
    const std::string name = "Signe" + std::to_string(n);
    engine::Animation& a = signs_.animation(name);
    if (n == 2) {
        a.clearTracks();
        const auto* eyes = dynamic_cast<const engine::Sprite*>(figure_.child("Eyes"));
        // The eyes go one frame back and return: 4, 3, 4 when turned toward seat 1. The partner's
        // poses use eye frames 1, 2, 4 and 7, so one less never falls below 0.
        const double f = eyes ? eyes->frame() : 1;
        auto& t = a.tracks[static_cast<std::size_t>(addTrack(a, "Eyes", "frame", false))];
        t.insertKey(0, f);
        t.insertKey(0.3, f - 1);
        t.insertKey(0.6, f);
    } else if (n == 3) {
        while (a.tracks.size() > kNodTracks) a.removeTrack(static_cast<int>(a.tracks.size()) - 1);
        const engine::Vec2 mouth = positionOf("Mouth");
        auto& m = a.tracks[static_cast<std::size_t>(addTrack(a, "Mouth", "position", false))];
        m.insertKey(0, mouth);
        m.insertKey(0.3, mouth + engine::Vec2{-2, 0});
        m.insertKey(0.6, mouth);
        const int head = headPose();
        const engine::Vec2 ear = positionOf("Ear");
        // The ear's shift depends on the head frame: straight down for 1, down and left for 0, up
        // and left for 2. Only frame 1 also rotates the ear.
        const engine::Vec2 lift = head == 1   ? engine::Vec2{0, 1}
                                  : head == 0 ? engine::Vec2{-0.5, 1}
                                              : engine::Vec2{-0.5, -1};
        auto& e = a.tracks[static_cast<std::size_t>(addTrack(a, "Ear", "position", false))];
        e.insertKey(0, ear);
        e.insertKey(0.3, ear + lift);
        e.insertKey(0.6, ear);
        if (head == 1) {
            auto& r = a.tracks[static_cast<std::size_t>(addTrack(a, "Ear", "rotation", false))];
            r.insertKey(0, 0.0);
            r.insertKey(0.3, 5.0);
            r.insertKey(0.6, 0.0);
        }
    } else if (n == 4) {
        a.clearTracks();
        const engine::Vec2 ear = positionOf("Ear");
        const engine::Vec2 flick{0.75, -0.75};
        // In time order the ear alternates between rest at 0, 0.6 and 1.2 and the flick at 0.3 and
        // 0.9. The track is discrete, so it jumps: facing the human, from 542.825, 71.053 to
        // 543.575, 70.303 and back.
        auto& e = a.tracks[static_cast<std::size_t>(addTrack(a, "Ear", "position", true))];
        for (double t : {0.0, 0.6, 1.2}) e.insertKey(t, ear);
        for (double t : {0.3, 0.9}) e.insertKey(t, ear + flick);
    }
    signs_.play(name);
    return true;
}

}  // namespace zibs::look
