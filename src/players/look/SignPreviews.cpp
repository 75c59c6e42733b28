#include "players/look/SignPreviews.h"

#include <algorithm>

#include "players/look/FigureBuilder.h"
#include "players/look/OpponentLook.h"
#include "players/look/PartnerLook.h"

namespace zibs::look {

namespace {

constexpr int kFacingDraw = 3;
const engine::Color kLit{255, 214, 110, 255};

// Copies the tracks of `from` into `to`, `shift` seconds later.
void appendShifted(const engine::Animation& from, engine::Animation& to, double shift) {
    // Each track keeps its path, property and mode; only the key times move. With a shift of 1.5,
    // a key at 0.9 lands at 2.4.
    for (const engine::Track& t : from.tracks) {
        const int i = to.addTrack(t.path, t.property, t.mode);
        for (const engine::Key& k : t.keys)
            to.tracks[static_cast<std::size_t>(i)].insertKey(k.time + shift, k.value);
    }
}

// The table nodes some signs move, stood in for inside the preview's figure: pair 9's
// nodding heads as they are at the table, the body and the arm as empty nodes.
void addStandIns(engine::Node& figure) {
    figure.add<engine::Node>("TableBody").hide();
    figure.add<engine::Node>("TableArm").hide();
    for (int index : {1, 2}) figure.addChild(buildExtraHead(1, index));
}

// Parts that rest on the table, hidden by its top at the table: the preview has no table,
// so it shows them only while a sign moves them.
constexpr double kBelowTheHead = 100;
// The test is strict: with the head at y 50, a part at 151 counts and one at 150 does not. A
// figure without a "Head" has no such parts.
bool restsOnTheTable(const engine::Node& figure, const engine::Node& part) {
    const engine::Node* head = figure.child("Head");
    return head && &part != head && part.position.y - head->position.y > kBelowTheHead;
}

void showWhileMoved(engine::Node& figure, const engine::Animation& sign, engine::Animation& into,
                    double start) {
    for (const auto& c : figure.children()) {
        if (!restsOnTheTable(figure, *c)) continue;
        const std::string path = c->path();
        // Only a track on the part itself counts; one on a child of the part leaves it hidden.
        const bool moved = std::any_of(sign.tracks.begin(), sign.tracks.end(),
                                       [&](const engine::Track& t) { return t.path == path; });
        if (!moved) continue;
        auto& t = into.tracks[static_cast<std::size_t>(
            into.addTrack(path, "visible", engine::UpdateMode::Discrete))];
        // For candidate 2 the part is hidden from 0, shown at 1.5 and hidden again at 2.95, just
        // before the third slot opens at 3.0.
        t.insertKey(0, false);
        t.insertKey(start, true);
        t.insertKey(start + kCandidateSlot - 0.05, false);
    }
}

// The lookup keeps a reference to the figure, so the seat must not outlive it.
SeatFigure previewSeat(engine::Node& figure, int pair) {
    SeatFigure seat;
    seat.figure = &figure;
    seat.pair = pair;
    seat.tableNode = [&figure](const std::string& name) -> engine::Node* {
        if (name == "@Corps") return figure.child("TableBody");
        if (name == "@Bras") return figure.child("TableArm");
        if (name == "@Head1") return figure.child("Head911");
        if (name == "@Head2") return figure.child("Head912");
        return nullptr;
    };
    return seat;
}

}  // namespace

void dressPreviewFigure(engine::Node& figure, int pair, engine::Vec2 headAt) {
    dressFigure(figure, pair, 1);
    addStandIns(figure);
    engine::AnimationPlayer scratch;
    OpponentLook(previewSeat(figure, pair), scratch).applyPose(kFacingDraw);
    engine::Node* head = figure.child("Head");
    // The head's offset is read after the pose is applied and taken away from the target: for a
    // head at (30, -40) and headAt (200, 100), the figure goes to (170, 140).
    figure.position = headAt - (head ? head->position : engine::Vec2{});
    for (const auto& c : figure.children())
        if (restsOnTheTable(figure, *c)) c->hide();
}

void buildCandidate(engine::AnimationPlayer& player, const std::string& animation,
                    engine::Node& figure, int pair, int n, engine::Node* label) {
    engine::Animation& a = player.animation(animation);
    a.clearTracks();
    a.length = 4 * kCandidateSlot;
    // Slots follow one another on a 6 s timeline: n = 3 starts at 3.0.
    const double start = (n - 1) * kCandidateSlot;
    if (label) {
        const int i = a.addTrack(label->path(), "modulate");
        auto& t = a.tracks[static_cast<std::size_t>(i)];
        t.insertKey(0, engine::Color::white());
        t.insertKey(start, engine::Color::white());
        t.insertKey(start + 0.2, kLit);
        t.insertKey(start + 1.1, kLit);
        t.insertKey(start + 1.3, engine::Color::white());
        t.insertKey(a.length, engine::Color::white());
    }
    engine::AnimationPlayer scratch;
    engine::Animation sign;
    // When no sign is built, the animation still has its full length and the label's glow.
    if (OpponentLook(previewSeat(figure, pair), scratch).buildSign(n, kFacingDraw, sign)) {
        appendShifted(sign, a, start);
        showWhileMoved(figure, sign, a, start);
    }
}

void dressPreviewPartner(engine::Node& figure, engine::Vec2 headAt, double scale) {
    dressPartner(figure);
    figure.scale = {scale, scale};
    engine::Node* head = figure.child("Head");
    // The figure's scale also shrinks the head's offset, so it is multiplied here: a head at (40,
    // -60) at scale 0.5 lies (20, -30) from the figure.
    figure.position = headAt - (head ? head->position : engine::Vec2{}) * scale;
}

void buildSidePreview(engine::AnimationPlayer& player, engine::Node& figure, int n) {
    engine::AnimationPlayer scratch;
    // The scratch player needs its four animations, with their length, before PartnerLook is built
    // on it and playSign is asked for one.
    for (int k = 1; k <= 4; ++k) scratch.animation("Signe" + std::to_string(k)).length = 1.2;
    PartnerLook look(figure, scratch);
    look.applyPose(1);
    const std::string name = "Signe" + std::to_string(n);
    look.playSign(n, 1);
    scratch.stop();
    engine::Animation& a = player.animation(name);
    a.clearTracks();
    a.length = 1.2;
    appendShifted(scratch.animation(name), a, 0);
}

}  // namespace zibs::look
