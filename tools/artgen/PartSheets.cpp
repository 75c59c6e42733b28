/*
 * Queues and paints the picture sheets of the opponents' and the partner's face parts, heads and
 * sign props. For an opponent's part, usesOf decides which pose and variant a frame shows,
 * extentOf and sheetFor measure a cell that holds those drawings, and the queued callback paints
 * the whole head through drawPlaced with only that part's components shown. The head picture comes
 * from the same origin and the same look tables, minus what headShows finds in visible parts, so
 * the sprites join into one face. The partner follows the same drawing path with hand-listed
 * frames and fixed cells. Sizes are settled when a job is queued, while painting waits for its
 * callback, which therefore holds copies of its inputs.
 */
#include "PartSheets.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>

#include "Characters.h"
#include "Head.h"
#include "HeadSheets.h"
#include "Props.h"
#include "players/look/LookTables.h"
#include "players/look/PartnerTables.h"

namespace artgen {

namespace {

namespace lk = zibs::look;

// Where each pair's face is drawn on seat 1: the centre of its head picture, above the
// pair's body. Seat 3 is its mirror image.
constexpr Vec2 kAnchor[lk::kPairs] = {{83, 165},  {122, 80},  {62, 170},  {112, 85},  {107, 130},
                                      {112, 110}, {107, 95},  {170, 198}, {170, 122}, {135, 99},
                                      {82, 105},  {146, 136}, {114, 125}, {153, 119}, {26, 122}};
// The partner sits further away, a little smaller, with its chin above the dealt cards
// that it holds up before its chest.
constexpr Vec2 kPartnerOrigin{512, 84};
// The head sheet and the part sheets both pass this to paintHead; with two different values the
// eyes, ear and mouth would no longer meet the head they belong to.
constexpr double kPartnerScale = 0.85;
// The head sits this far below the centre of its picture.
constexpr Vec2 kHeadDrop{0, 6};
// Square cell of the small props. The raised arm reaches about 60 to either side of its centre and
// gets 130 instead, in addPartJob.
constexpr double kPropCell = 96;

// One sprite as the tables set it at one moment: its centre on the table, its rotation in degrees,
// and the number of columns its sheet is cut into. Several places fill it by braces in field
// order, so moving a field silently changes their meaning.
struct PartState {
    int frame = 0;
    Vec2 at;
    Vec2 scale{1, 1};
    double rotation = 0;
    bool visible = true;
    int columns = 1;
};
using FigureState = std::map<std::string, PartState>;

Vec2 vec(lk::XY v) {
    return {v.x, v.y};
}

// Changes one property and leaves the rest, so later settings win over earlier ones. Single
// numbers travel in v.x, and frame and column counts are cut to whole numbers. A setting that
// names a part the figure does not have, or a property not handled here, has no effect.
void applySetting(FigureState& st, const lk::Setting& s) {
    auto it = st.find(s.part);
    if (it == st.end()) return;
    PartState& p = it->second;
    switch (s.prop) {
        case lk::Prop::Frame:
            p.frame = static_cast<int>(s.v.x);
            break;
        case lk::Prop::Position:
            p.at = vec(s.v);
            break;
        case lk::Prop::Scale:
            p.scale = vec(s.v);
            break;
        case lk::Prop::Rotation:
            p.rotation = s.v.x;
            break;
        case lk::Prop::Visible:
            p.visible = s.v.x != 0;
            break;
        case lk::Prop::Columns:
            p.columns = static_cast<int>(s.v.x);
            break;
        default:
            break;
    }
}

// Rotation has no resting value in the part definition and starts at 0. Columns start at the
// part's own frame count, which usesOf later takes as the base column count.
FigureState startOf(const std::vector<lk::PartDef>& parts) {
    FigureState st;
    for (const lk::PartDef& d : parts)
        st[d.name] = {d.frame, vec(d.position), vec(d.scale), 0, d.visible, d.frames};
    return st;
}

// The figure in one pose, in seat 1's frame (seat 3's values mirrored back).
FigureState poseState(int pair, int seat, int pose) {
    const lk::PairLook& look = lk::pairLook(pair);
    FigureState st = startOf(look.parts);
    // The poses are laid over one another: facing, then turned, then the one asked for. What the
    // last pose does not set keeps the value of the layers below, and facing is applied again when
    // it is the pose asked for, so that its own values win over the turned ones.
    for (int p : {int(lk::Facing), int(lk::Turned), pose})
        for (const lk::Setting& s : look.poses[static_cast<std::size_t>(p)]) applySetting(st, s);
    if (seat == 3) {
        for (const lk::SeatException& e : lk::seat3PoseExceptions()) {
            // An exception whose pose is -1 holds for whichever pose is asked for. These come
            // after the pose's own settings and so replace them.
            if (e.pair != pair || (e.pose != pose && e.pose != -1)) continue;
            lk::XY v = e.v;
            // The table is 1024 wide: an exception at x = 900 becomes 124 in seat 1's frame. Other
            // properties are taken as they are, and drawPlaced mirrors the finished cell later.
            if (e.prop == lk::Prop::Position) v.x = 1024 - v.x;
            applySetting(st, {e.part, e.prop, v});
        }
    }
    return st;
}

// Gives the head components that a part's picture takes over, as a bit mask. Names that are not in
// the table, such as Head or the props, give 0, which callers read as a part with no face
// component. A new face part needs an entry here, or the head goes on drawing it too.
unsigned componentsOf(int pair, const std::string& part) {
    namespace k = component;
    static const std::map<std::string, unsigned> byName = {
        {"Ear", k::EarL},           {"Oreille", k::EarL},
        {"Hear", k::EarR},          {"Eyes", k::EyeL | k::EyeR},
        {"Eye", k::EyeL | k::EyeR}, {"Eyes2", k::EyeR},
        {"Sourcil", k::BrowL},      {"Sourcil1", k::BrowL},
        {"Sourcil2", k::BrowR},     {"Sourcils", k::BrowL | k::BrowR},
        {"Mouth", k::Mouth},        {"Moustache", k::Moustache},
        {"Nose", k::Nose},          {"Lunettes", k::Glasses},
        {"Casque", k::Hat},         {"Cheveux", k::Hair},
        {"Bear", k::Beard},         {"Ponpon", k::Pompom}};
    // This pair has its right eye in a separate part, Eyes2, so Eyes must cover the left one only;
    // otherwise that eye would be drawn in both pictures.
    if (pair == 12 && part == "Eyes") return k::EyeL;
    // Pair 0's first eyebrow is the one on the right.
    if (pair == 0 && part == "Sourcil1") return k::BrowR;
    if (pair == 0 && part == "Sourcil2") return k::BrowL;
    auto it = byName.find(part);
    return it == byName.end() ? 0u : it->second;
}

// The drawing's centre relative to the head's origin, and how far it reaches.
struct Extent {
    Vec2 centre;
    Vec2 reach;
};

// Works in the head's own coordinates, with the origin at 0 and scale 1. The mask is compared as a
// whole, so only the listed single parts and left-right couples get a tight box. Other masks, such
// as a head missing a few components, fall through to the last box, whose centre of -6 cancels
// kHeadDrop and puts the cell's middle back on the pair's anchor.
Extent extentOf(const Character& ch, const Pose& pose, unsigned parts) {
    // HeadContext needs a canvas, but only its projection and surface points are read here, so a
    // tiny one will do.
    const Canvas scratch(4, 4);
    const HeadContext h(scratch, ch, pose, {0, 0}, 1.0);
    namespace k = component;
    const auto eye = [&](int side) { return h.screen(side * 0.37, 0.06, 1); };
    const auto ear = [&](int side) {
        return h.proj.toScreen(h.at(side * kPi / 2, 0.02) + Vec3{side * 3.0, -2, -5});
    };
    if (parts == k::EarL) return {ear(-1), {24, 28}};
    if (parts == k::EarR) return {ear(1), {24, 28}};
    if (parts == (k::EyeL | k::EyeR)) return {(eye(-1) + eye(1)) * 0.5, {58, 34}};
    if (parts == k::EyeL) return {eye(-1), {30, 30}};
    if (parts == k::EyeR) return {eye(1), {30, 30}};
    if (parts == k::BrowL) return {h.screen(-0.37, 0.36, 2), {32, 22}};
    if (parts == k::BrowR) return {h.screen(0.37, 0.36, 2), {32, 22}};
    if (parts == (k::BrowL | k::BrowR)) return {h.screen(0, 0.36, 2), {60, 24}};
    if (parts == k::Nose) return {h.screen(0, -0.14, 6), {28, 28}};
    if (parts == k::Mouth) return {h.screen(0, -0.44, 1), {40, 30}};
    if (parts == k::Moustache) return {h.screen(0, -0.31, 6), {46, 24}};
    if (parts == k::Glasses) return {(eye(-1) + eye(1)) * 0.5, {70, 34}};
    if (parts == k::Hat) return {h.proj.toScreen({0, ch.skull.y, 0}), {90, 60}};
    if (parts == k::Hair) return {h.proj.toScreen({0, ch.skull.y * 0.8, 0}), {80, 60}};
    if (parts == k::Beard) return {h.screen(0, -0.6, 4), {64, 50}};
    if (parts == k::Pompom) return {h.proj.toScreen(pompomCentre(h)), {22, 22}};
    return {{0, -kHeadDrop.y}, {96, 110}};
}

// One drawing of a sheet: its frame at a column count, the pose whose view it shows, its
// variant and the placement the tables give it there.
struct Use {
    int frame;
    int columns;
    int pose;
    int variant;
    PartState place;
};

struct FrameArt {
    int pose;
    int variant;
};
// Frames that no pose shows, when they are not the variant of the frame just before.
std::optional<FrameArt> signFrame(int pair, const std::string& part, int frame) {
    // Read as pair, part and frame giving pose and variant: frame 4 of pair 2's Mouth is the
    // altered mouth seen in pose 1. Without the entry, usesOf would borrow the view of the nearest
    // lower frame that a pose shows, which may look another way.
    static const std::map<std::tuple<int, std::string, int>, FrameArt> art = {
        {{2, "Mouth", 3}, {0, 1}},  {{2, "Mouth", 4}, {1, 1}},  {{2, "Mouth", 5}, {2, 1}},
        {{7, "Mouth", 0}, {0, 1}},  {{12, "Eyes", 2}, {0, 1}},  {{12, "Eyes", 3}, {1, 1}},
        {{12, "Eyes2", 1}, {0, 1}}, {{12, "Eyes2", 2}, {0, 1}}, {{12, "Mouth", 1}, {0, 1}},
        {{12, "Mouth", 2}, {1, 1}}};
    auto it = art.find({pair, part, frame});
    if (it == art.end()) return std::nullopt;
    return it->second;
}

// Lists the drawings of a part's sheet: first the frames that the three poses show, then the
// frames left over. With 4 frames of which poses show 0 and 2, frame 1 becomes variant 1 of frame
// 0's view and frame 3 becomes variant 1 of frame 2's view.
std::vector<Use> usesOf(int pair, int seat, const lk::PartDef& d) {
    std::vector<Use> uses;
    std::map<int, std::pair<int, PartState>> byFrame;  // frame in base columns -> pose, place
    for (int pose = 0; pose < 3; ++pose) {
        const PartState p = poseState(pair, seat, pose).at(d.name);
        // A part hidden in a pose has nothing to show there, while the head gets its drawing for
        // the pose even when hidden.
        if (!p.visible && d.name != "Head") continue;
        // Two poses may share a frame, and the first one then decides its view and placement. The
        // same frame number at another column count is another area of the sheet, so both numbers
        // are compared.
        const bool seen = std::any_of(uses.begin(), uses.end(), [&](const Use& u) {
            return u.frame == p.frame && u.columns == p.columns;
        });
        if (seen) continue;
        uses.push_back({p.frame, p.columns, pose, 0, p});
        // Only frames counted in the base columns can serve as neighbours for the loop below,
        // which numbers frames that way.
        if (p.columns == d.frames) byFrame.emplace(p.frame, std::make_pair(pose, p));
    }
    if (byFrame.empty()) {
        // No pose shows the part in its base columns, so it takes its facing placement. The key -1
        // lies below frame 0, which makes frame 0 variant 1 and frame 1 variant 2: altered
        // drawings instead of plain ones.
        const PartState p = poseState(pair, seat, lk::Facing).at(d.name);
        byFrame.emplace(-1, std::make_pair(int(lk::Facing), p));
    }
    for (int f = 0; f < d.frames; ++f) {
        if (byFrame.count(f)) continue;
        if (auto art = signFrame(pair, d.name, f)) {
            const PartState p = poseState(pair, seat, art->pose).at(d.name);
            uses.push_back({f, d.frames, art->pose, art->variant, p});
            continue;
        }
        // The variant of the nearest frame below that a pose shows, else the first drawing.
        auto below = byFrame.lower_bound(f);
        // Frame f itself is not in the map, so the entry before lower_bound is the nearest lower
        // one. With none below, the first entry is borrowed as variant 0, its plain view.
        const bool has = below != byFrame.begin();
        const auto& base = has ? *std::prev(below) : *byFrame.begin();
        uses.push_back(
            {f, d.frames, base.second.first, has ? f - base.first : 0, base.second.second});
    }
    return uses;
}

// Variant 0 is the plain pose. The size of any other variant does not matter: 1 and 3 give the
// same change, made only to the feature that the part draws.
Pose viewOf(int pair, const std::string& part, int pose, int variant) {
    Pose p = opponentPose(pose);
    if (variant == 0) return p;
    if (part.starts_with("Eye")) p.eyes = pair == 8 || pair == 12 ? 2 : 1;
    if (part == "Mouth") p.mouth = 1;
    if (part.starts_with("Sourcil")) p.brows = 1;
    return p;
}

// The content of a cell: the part drawn where the tables place it, undoing the scale and
// rotation the sprite will be given, mirrored for seat 3.
void drawPlaced(const Canvas& c, bool mirror, const PartState& place, Vec2 origin,
                const std::function<void(Vec2)>& draw) {
    // Cairo applies the last transform to the points first, so the mirroring, called first, flips
    // the finished cell. The drawing is shifted so that the sprite's centre, place.at, lands in
    // the middle of the cell. Both scale factors must be nonzero.
    Saved s(c);
    if (mirror) cairo_scale(c.cr(), -1, 1);
    cairo_rotate(c.cr(), -place.rotation * kPi / 180);
    cairo_scale(c.cr(), 1 / place.scale.x, 1 / place.scale.y);
    draw(origin - place.at);
}

// Turns an offset on the table into one inside the cell: rotated back, then divided by the scale.
// For a sprite turned 90 degrees at scale 0.5, an offset of (10, 0) becomes (0, -20).
Vec2 localOffset(const PartState& place, Vec2 d) {
    const double a = -place.rotation * kPi / 180;
    const Vec2 r{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    return {r.x / place.scale.x, r.y / place.scale.y};
}

struct Sheet {
    int cellW;
    int cellH;
};

// Finds one cell size that fits the drawings listed. A sprite is placed by its cell's centre, so a
// drawing off to one side needs the same room on the other: an offset of 10 with a reach of 30
// asks for 80. That symmetry also makes the size right for the mirrored seat.
Sheet sheetFor(const std::vector<Use>& uses, int frames,
               const std::function<Extent(const Use&)>& extent, Vec2 origin) {
    double w = 8, h = 8;
    for (const Use& u : uses) {
        const Extent e = extent(u);
        const Vec2 o = localOffset(u.place, origin + e.centre - u.place.at);
        // Only the scale is undone for the reach; its box is not turned with the sprite. The
        // absolute values below keep a negative, flipping scale from shrinking the cell.
        const Vec2 r = localOffset({0, {}, u.place.scale, 0}, e.reach);
        // How many base cells one region of this use spans. With 4 frames cut into 2 columns it is
        // 2, so a base cell needs only half of the drawing's width.
        const double share = static_cast<double>(frames) / u.columns;
        w = std::max(w, (std::abs(o.x) + std::abs(r.x)) * 2 / share);
        h = std::max(h, (std::abs(o.y) + std::abs(r.y)) * 2);
    }
    // Rounded up to even numbers, so that the cell's centre falls on a whole pixel: 61.2 becomes
    // 62.
    return {static_cast<int>(std::ceil(w / 2)) * 2, static_cast<int>(std::ceil(h / 2)) * 2};
}

// Draws into the area that the sprite shows at the use's own column count, while the sheet keeps
// its full width. With cells of 60, 4 frames and 2 columns, frame 1 covers 120 to 240 and is
// centred on 180. The clip is needed because a whole head is painted and must not spill into its
// neighbours.
void inRegion(const Canvas& c, const Use& u, int frames, Sheet s,
              const std::function<void()>& draw) {
    const double width = static_cast<double>(s.cellW) * frames / u.columns;
    Saved keep(c);
    cairo_rectangle(c.cr(), u.frame * width, 0, width, s.cellH);
    cairo_clip(c.cr());
    cairo_translate(c.cr(), u.frame * width + width / 2, s.cellH / 2.0);
    cairo_new_path(c.cr());
    draw();
}

// Turned a little past their profile, the eyes, brows and noses would only stand off the
// head's outline as slivers (and the goatees of pairs 4 and 9 as smudges under the jaw):
// turned heads are drawn with the face out of sight. The robots' faces are drawn on their
// shells and stay.
unsigned hiddenWhenTurned(int pair) {
    namespace k = component;
    const unsigned face = k::EyeL | k::EyeR | k::BrowL | k::BrowR | k::Nose;
    if (pair == 6) return 0;
    if (pair == 4 || pair == 9) return face | k::Beard;
    return face;
}

// Starts from the full head and takes away what separate parts draw in this pose. A part that is
// hidden in the pose gives its component back to the head, so the feature is neither doubled nor
// lost.
unsigned headShows(int pair, int seat, int pose) {
    unsigned shown = component::All;
    if (pose == lk::Turned) shown &= ~hiddenWhenTurned(pair);
    for (const auto& [name, p] : poseState(pair, seat, pose))
        if (name != "Head" && p.visible) shown &= ~componentsOf(pair, name);
    return shown;
}

bool isProp(const std::string& part) {
    return part == "Finger" || part == "Hand" || part == "Main" || part == "Cafe" ||
           part == "Bras" || part == "HeadBis";
}

// Props are drawn plainly around their centre. Unlike the face parts, they do not have the tables'
// scale and rotation undone, so those show on the table.
void paintProp(const Canvas& c, const std::string& part, const Character& ch, bool mirror) {
    Saved s(c);
    if (mirror) cairo_scale(c.cr(), -1, 1);
    if (part == "Finger") paintFinger(c, ch.skin);
    if (part == "Hand") paintPalm(c, ch.skin);
    if (part == "Main") paintThumb(c, ch.skin);
    if (part == "Cafe") paintCup(c);
    if (part == "Bras") paintRaisedArm(c, ch.skin, ch.hatColour);
}

// Pair 11's second head: the facing or third drawing nodding with a wink, drawn over the
// head it stands for.
void paintHeadBis(const Canvas& c, int seat, int frame, Vec2 at) {
    const Character ch = opponent(11, seat);
    // The same origin as the pair's ordinary head. Subtracting the sign's position in the
    // paintHead call makes the nodding head land on the one it covers.
    const Vec2 origin = kAnchor[11] + kHeadDrop;
    Pose p = opponentPose(frame == 0 ? 0 : 1);
    p.pitch -= 0.3;
    p.eyes = 1;
    p.mouth = 2;
    c.inCell(frame, 2, 220, 230, [&] {
        Saved s(c);
        if (seat == 3) cairo_scale(c.cr(), -1, 1);
        paintHead(c, ch, p, origin - at);
    });
}

// Takes the first key of the HeadBis position track in the second sign, for the pose that the
// frame stands for. That pose must have keys with at least one entry, since they are read without
// a test. With no such track, the head's own anchor is used.
Vec2 headBisAt(int frame) {
    for (const lk::SignTrack& t : lk::pairLook(11).signs[1].tracks)
        if (t.target == "HeadBis" && t.prop == lk::Prop::Position)
            return vec(
                t.keys[static_cast<std::size_t>(frame == 0 ? lk::Facing : lk::Third)]->front().v);
    return kAnchor[11];
}

void addPartJob(std::vector<Job>& jobs, int pair, int seat, const lk::PartDef& d) {
    const std::string file =
        "Perso" + std::to_string(pair) + "-" + std::to_string(seat) + "-" + d.name + ".png";
    const Character ch = opponent(pair, seat);
    // A part that already rests flipped on seat 3 is drawn unmirrored, since a second flip would
    // turn it back.
    const bool mirror = seat == 3 && !lk::restsFlippedOnSeat3(pair, d.name);
    // This has to come before the isProp test, which also accepts HeadBis but leads to paintProp,
    // where no drawing exists for it.
    if (d.name == "HeadBis") {
        jobs.push_back({file, 440, 230, [seat](const Canvas& c) {
                            for (int f = 0; f < 2; ++f) paintHeadBis(c, seat, f, headBisAt(f));
                        }});
        return;
    }
    if (isProp(d.name)) {
        const int size = d.name == "Bras" ? 130 : static_cast<int>(kPropCell);
        jobs.push_back({file, size, size, [d, ch, mirror](const Canvas& c) {
                            c.inCell(0, 1, c.width(), c.height(),
                                     [&] { paintProp(c, d.name, ch, mirror); });
                        }});
        return;
    }
    const Vec2 origin = kAnchor[pair] + kHeadDrop;
    const std::vector<Use> uses = usesOf(pair, seat, d);
    const bool head = d.name == "Head";
    // Captured by copy, because the queued callback uses it after this function has returned. The
    // extent function below may hold references, as sheetFor calls it at once.
    const auto showsFor = [pair, seat, head, d](const Use& u) {
        return head ? headShows(pair, seat, u.pose) : componentsOf(pair, d.name);
    };
    const auto extent = [&, pair](const Use& u) {
        return extentOf(ch, viewOf(pair, d.name, u.pose, u.variant), showsFor(u));
    };
    // Measured now, since the job must state the picture's size before anything is painted. The
    // callback then runs through the same uses and views, so what it draws matches what was
    // measured.
    const Sheet s = sheetFor(uses, d.frames, extent, origin);
    jobs.push_back({file, s.cellW * d.frames, s.cellH, [=](const Canvas& c) {
                        for (const Use& u : uses) {
                            Pose view = viewOf(pair, d.name, u.pose, u.variant);
                            view.show = showsFor(u);
                            inRegion(c, u, d.frames, s, [&] {
                                drawPlaced(c, mirror, u.place, origin,
                                           [&](Vec2 o) { paintHead(c, ch, view, o); });
                            });
                        }
                    }});
}

// Pair 9's head nodding, for its head sign: the third pose (1) or the facing pose (2).
void addExtraHeads(std::vector<Job>& jobs) {
    for (int seat : {1, 3}) {
        for (int index : {1, 2}) {
            jobs.push_back({"Head9" + std::to_string(seat) + std::to_string(index) + ".png", 180,
                            200, [seat, index](const Canvas& c) {
                                Pose p = opponentPose(index == 1 ? 1 : 0);
                                p.pitch -= 0.35;
                                p.mood = Mood::Happy;
                                c.inCell(0, 1, 180, 200, [&] {
                                    Saved s(c);
                                    if (seat == 3) cairo_scale(c.cr(), -1, 1);
                                    paintHead(c, opponent(9, seat), p, kHeadDrop);
                                });
                            }});
        }
    }
}

// The partner's head frames: toward seat 1, facing the human, toward seat 3.
Pose partnerView(int headFrame) {
    Pose p;
    // In radians, about 60 degrees to either side. The index must be a head frame from 0 to 2, as
    // partnerHeadFrame gives.
    const double yaws[3] = {-1.05, 0, 1.05};
    p.yaw = yaws[headFrame];
    p.gaze = {headFrame == 1 ? 0.0 : (headFrame == 0 ? -0.6 : 0.6), 0};
    return p;
}

struct PartnerUse {
    int frame;
    int pose;  // PartnerPose
    int variant;
};

int partnerHeadFrame(int pose) {
    // Any other pose, Afraid among them, uses the head that faces the human.
    return pose == lk::TowardSeat1 ? 0 : pose == lk::TowardSeat3 ? 2 : 1;
}

// Lays a single pose over the starting values, without the layers that poseState uses. The name
// must be one of the partner's parts, or at() throws.
PartState partnerState(const std::string& part, int pose) {
    FigureState st = startOf(lk::partnerParts());
    for (const lk::Setting& s : lk::partnerPose(pose)) applySetting(st, s);
    return st.at(part);
}

// Shares the components out between the pictures. The Ear sheet draws the left ear when the head
// looks toward seat 3 and the right one otherwise, and the head keeps the opposite ear. The brows
// go with the eyes, so an expression can change both in one frame.
unsigned partnerComponents(const std::string& part, int headFrame) {
    namespace k = component;
    if (part == "Ear") return headFrame == 2 ? k::EarL : k::EarR;
    if (part == "Eyes") return k::EyeL | k::EyeR | k::BrowL | k::BrowR;
    if (part == "Mouth") return k::Mouth;
    return (k::All & ~(k::EarL | k::EarR | k::EyeL | k::EyeR | k::BrowL | k::BrowR | k::Mouth)) |
           (headFrame == 2 ? k::EarR : k::EarL);
}

// The frame numbers here must stay within the part's frame count in the tables, as the sheet is
// sized from that count.
std::vector<PartnerUse> partnerUses(const std::string& part) {
    if (part == "Head")
        return {{0, lk::TowardSeat1, 0}, {1, lk::FacingHuman, 0}, {2, lk::TowardSeat3, 0}};
    if (part == "Ear")
        return {{0, lk::TowardSeat1, 0}, {1, lk::FacingHuman, 0}, {2, lk::TowardSeat3, 0}};
    // Three frames for each head direction, in the order human, seat 1, seat 3. The last two of
    // each side view are the same drawing; only the view toward the human has a frightened one.
    if (part == "Eyes")
        return {{0, lk::FacingHuman, 1}, {1, lk::FacingHuman, 0}, {2, lk::Afraid, 2},
                {3, lk::TowardSeat1, 1}, {4, lk::TowardSeat1, 0}, {5, lk::TowardSeat1, 0},
                {6, lk::TowardSeat3, 1}, {7, lk::TowardSeat3, 0}, {8, lk::TowardSeat3, 0}};
    return {{0, lk::FacingHuman, 0},
            {1, lk::FacingHuman, 0},
            {2, lk::FacingHuman, 0},
            {3, lk::FacingHuman, 0},
            {4, lk::Afraid, 1}};
}

void addPartnerParts(std::vector<Job>& jobs) {
    const Vec2 origin = kPartnerOrigin;
    for (const lk::PartDef& d : lk::partnerParts()) {
        const std::string file = "Partenaire-" + d.name + ".png";
        if (d.name == "Main") {
            jobs.push_back({file, 96, 96, [](const Canvas& c) {
                                c.inCell(0, 1, 96, 96, [&] { paintPalm(c, partner().skin); });
                            }});
            continue;
        }
        if (d.name == "Head") continue;  // drawn with the other head sheets
        const std::vector<PartnerUse> uses = partnerUses(d.name);
        // Fixed sizes, not measured as for the opponents: a part that is moved or enlarged must
        // still fit around its table position.
        const int cellW = d.name == "Eyes" ? 150 : 110;
        const int cellH = d.name == "Eyes" ? 130 : 110;
        jobs.push_back({file, cellW * d.frames, cellH, [=](const Canvas& c) {
                            for (const PartnerUse& u : uses) {
                                const int hf = partnerHeadFrame(u.pose);
                                Pose view = partnerView(hf);
                                view.show = partnerComponents(d.name, hf);
                                if (u.variant == 1 && d.name == "Eyes") view.brows = 1;
                                if (u.variant == 2) {
                                    view.brows = 1;
                                    view.eyes = 3;
                                }
                                if (u.variant == 1 && d.name == "Mouth") view.mouth = 1;
                                const PartState place = partnerState(d.name, u.pose);
                                c.inCell(u.frame, d.frames, cellW, cellH, [&] {
                                    drawPlaced(c, false, place, origin, [&](Vec2 o) {
                                        paintHead(c, partner(), view, o, kPartnerScale);
                                    });
                                });
                            }
                        }});
    }
}

}  // namespace

// Expects a canvas of 540 x 200, three cells side by side. It uses the same origin, scale and
// views as addPartnerParts, which is what lets the separate ear, eyes and mouth fit into the gaps
// left here.
void paintPartnerHeadSheet(const Canvas& c) {
    const Vec2 origin = kPartnerOrigin;
    for (int pose : {int(lk::TowardSeat1), int(lk::FacingHuman), int(lk::TowardSeat3)}) {
        const int hf = partnerHeadFrame(pose);
        Pose view = partnerView(hf);
        view.show = partnerComponents("Head", hf);
        c.inCell(hf, 3, 180, 200, [&] {
            drawPlaced(c, false, partnerState("Head", pose), origin,
                       [&](Vec2 o) { paintHead(c, partner(), view, o, kPartnerScale); });
        });
    }
}

void addFigureParts(std::vector<Job>& jobs) {
    for (int pair = 0; pair < lk::kPairs; ++pair)
        for (int seat : {1, 3})
            for (const lk::PartDef& d : lk::pairLook(pair).parts) addPartJob(jobs, pair, seat, d);
    addExtraHeads(jobs);
    addPartnerParts(jobs);
}

// Prints in seat 1's coordinates and from the plain poses, without sign variants or table values,
// so the numbers can be compared with the tables.
void printWhereParts() {
    for (int pair = 0; pair < lk::kPairs; ++pair) {
        const Character ch = opponent(pair, 1);
        const Vec2 origin = kAnchor[pair] + kHeadDrop;
        for (int pose = 0; pose < 3; ++pose) {
            std::cout << "pair " << pair << " pose " << pose << ":";
            for (const lk::PartDef& d : lk::pairLook(pair).parts) {
                const unsigned parts = componentsOf(pair, d.name);
                // Heads and props have no face component to locate.
                if (!parts) continue;
                const Vec2 at = origin + extentOf(ch, opponentPose(pose), parts).centre;
                // Rounded to the nearest half: 83.3 is printed as 83.5.
                std::cout << " " << d.name << " (" << std::round(at.x * 2) / 2 << ", "
                          << std::round(at.y * 2) / 2 << ")";
            }
            std::cout << "\n";
        }
    }
}

}  // namespace artgen
