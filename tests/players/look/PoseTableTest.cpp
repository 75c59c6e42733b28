/*
 * Checks the pose tables first as data and then as applied to figures. The data tests turn the
 * settings of a pair's three poses into short strings, or look them up one by one, and compare
 * them with expected values. The other tests pose LookFixture figures through applyPose and read
 * the parts back. The tables are indexed by pose (Facing, Third, Turned), while applyPose takes a
 * draw from 1 to 3: draw 3 is Facing, 2 is Third and 1 is Turned.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "players/look/LookFixture.h"
#include "players/look/LookTables.h"

using namespace zibs::look;

namespace {

// A property without a letter of its own gives a question mark, which then shows up as a mismatch
// in the expected strings.
char letter(Prop p) {
    switch (p) {
        case Prop::Frame:
            return 'F';
        case Prop::Position:
            return 'P';
        case Prop::Order:
            return 'O';
        case Prop::Scale:
            return 'S';
        case Prop::Rotation:
            return 'R';
        case Prop::Columns:
            return 'C';
        case Prop::Visible:
            return 'V';
        default:
            return '?';
    }
}

// "Part:props" for every part the poses set, in the figure's order of first mention; a
// part that only the poses' visibility names has no letters.
std::string setParts(int pair) {
    // The map sorts its parts by name, so the order of first mention is kept apart in this list.
    std::vector<std::string> order;
    std::map<std::string, std::set<char>> props;
    for (const PoseEntry& e : pairLook(pair).poses)
        for (const Setting& s : e) {
            if (!props.count(s.part)) order.push_back(s.part);
            if (s.prop != Prop::Visible)
                props[s.part].insert(letter(s.prop));
            else
                props[s.part];
        }
    std::string out;
    for (const std::string& p : order) {
        out += (out.empty() ? "" : " ") + p + ":";
        // The set yields its letters alphabetically, whatever the order of the settings: pair 0
        // sets the ear's frame, position and order, and this gives "Ear:FOP".
        for (char c : props[p]) out += c;
    }
    return out;
}

// The parts a pose hides, and that every part it does not hide is shown when some other
// pose hides it.
std::string hidden(int pair, int pose) {
    std::string out;
    for (const Setting& s : pairLook(pair).poses[static_cast<std::size_t>(pose)])
        if (s.prop == Prop::Visible && s.v.x == 0) out += (out.empty() ? "" : " ") + s.part;
    // A pose that hides nothing gives a dash, so the expected rows never hold an empty text.
    return out.empty() ? "-" : out;
}

struct PoseRow {
    int pair;
    const char* parts;  // letters sorted: C F O P R S
    const char* facing;
    const char* third;
    const char* turned;
};

// The last three columns name the parts hidden in each pose, in the order in which that pose's
// settings come. Pair 7 hides Bear in the first two poses and shows it only when turned.
const PoseRow kRows[] = {
    {0, "Head:F Ear:FOP Moustache:FOP Mouth:FP Sourcil1:FP Sourcil2:FP", "-", "Sourcil2",
     "Mouth Sourcil1 Sourcil2"},
    {1, "Head:FOP Hear:FP Ear:FP Eyes:FPR Sourcil1:FP Sourcil2:FP", "-", "Sourcil2",
     "Hear Ear Eyes Sourcil1 Sourcil2"},
    {2, "Head:F Nose:FOP Mouth:FP", "-", "-", "-"},
    {3, "Head:FP Eye:PS Mouth:FP Ear:FP", "-", "-", "Eye Mouth"},
    {4, "Head:FP", "-", "-", "-"},
    {5, "Head:F Eye:FP Sourcils:FP Mouth:FP", "-", "-", "Eye Sourcils Mouth"},
    {6, "Head:FP Eyes:F", "-", "-", "Eyes"},
    {7, "Head:FP Ponpon:P Mouth:PS Sourcil1:PS Sourcil2: Bear:", "Bear", "Sourcil2 Bear",
     "Mouth Sourcil1 Sourcil2"},
    {8, "Head:F Eyes:FP Mouth:P Sourcil:P Sourcil2:", "-", "Sourcil2",
     "Eyes Mouth Sourcil Sourcil2"},
    {9, "Head:FP Eye:FPS Mouth:P Sourcil:P Sourcil2:", "-", "Sourcil2",
     "Eye Mouth Sourcil Sourcil2"},
    {10, "Head:FPRS Eyes:FP Mouth:PS Lunettes:CFP Sourcil:P Sourcil2:", "-", "Sourcil2",
     "Eyes Mouth Sourcil Sourcil2"},
    {11, "Head:FP", "-", "-", "-"},
    {12, "Head:FP Casque:FP Mouth:PS Eyes:FPS Eyes2: Sourcil:PS Sourcil2:", "-", "Eyes2 Sourcil2",
     "Casque Mouth Eyes Eyes2 Sourcil Sourcil2"},
    {13, "Head:FPS Mouth:FP Sourcil:PS Sourcil2: Cheveux:", "-", "Sourcil2 Cheveux",
     "Mouth Sourcil Sourcil2 Cheveux"},
    {14, "Head:FP Mouth:FP Eyes:FP Oreille:FOP", "-", "-", "Mouth Eyes"},
};

}  // namespace

TEST(PoseTable, EveryPairSetsAndHidesTheParts) {
    for (const PoseRow& r : kRows) {
        EXPECT_EQ(setParts(r.pair), r.parts) << "pair " << r.pair;
        EXPECT_EQ(hidden(r.pair, Facing), r.facing) << "pair " << r.pair;
        EXPECT_EQ(hidden(r.pair, Third), r.third) << "pair " << r.pair;
        EXPECT_EQ(hidden(r.pair, Turned), r.turned) << "pair " << r.pair;
        // A part one pose hides, the others show.
        for (int pose = 0; pose < 3; ++pose) {
            // Poses follow one another on the same figure, so a part hidden by one has to be given
            // a visibility by the others too, or it could stay hidden. Pair 0 hides Sourcil2 in
            // Third and Turned, so Facing must name it. This loop asks only that the visibility is
            // mentioned; which parts are hidden is settled by the strings compared above.
            for (const Setting& s : pairLook(r.pair).poses[static_cast<std::size_t>(pose)]) {
                if (s.prop != Prop::Visible || s.v.x != 0) continue;
                for (int other = 0; other < 3; ++other) {
                    bool mentioned = false;
                    for (const Setting& o : pairLook(r.pair).poses[static_cast<std::size_t>(other)])
                        mentioned |= o.part == s.part && o.prop == Prop::Visible;
                    EXPECT_TRUE(mentioned) << r.pair << " " << s.part << " pose " << other;
                }
            }
        }
    }
}

TEST(PoseTable, DrawingOrderChangesOnlyWhereTheyAre) {
    // The key is pair and part, and the three values are the drawing orders for Facing, Third and
    // Turned. Pair 0's ear is at -1 when facing and at 0 in the other two poses.
    const std::map<std::pair<int, std::string>, std::array<double, 3>> orders = {
        {{0, "Ear"}, {-1, 0, 0}},
        {{0, "Moustache"}, {0, 0, -1}},
        {{1, "Head"}, {-3, -3, -1}},
        {{2, "Nose"}, {0, 0, -2}},
        {{14, "Oreille"}, {-3, 0, 0}}};
    for (int pair = 0; pair < kPairs; ++pair)
        for (int pose = 0; pose < 3; ++pose)
            for (const Setting& s : pairLook(pair).poses[static_cast<std::size_t>(pose)]) {
                if (s.prop != Prop::Order) continue;
                auto it = orders.find({pair, s.part});
                // This has to stop the test, because the iterator is dereferenced next. It also
                // means that a part newly given an order needs an entry in the map.
                ASSERT_NE(it, orders.end()) << pair << " " << s.part;
                EXPECT_EQ(s.v.x, it->second[static_cast<std::size_t>(pose)])
                    << pair << " " << s.part;
            }
}

TEST(PoseTable, PairZeroAppliesItsSettingsInOrder) {
    // Writes the settings in stored order, each followed by a space, so a swap of two settings
    // fails the test. Visibility becomes a plus or minus, a position both coordinates, and other
    // properties just their first value: "Ear.P30,140", "Ear.O-1", "Mouth.V-".
    const auto text = [](const PoseEntry& e) {
        std::ostringstream out;
        for (const Setting& s : e) {
            out << s.part << "." << letter(s.prop);
            if (s.prop == Prop::Visible)
                out << (s.v.x ? "+" : "-");
            else
                out << s.v.x;
            if (s.prop == Prop::Position) out << "," << s.v.y;
            out << " ";
        }
        return out.str();
    };
    const auto& poses = pairLook(0).poses;
    EXPECT_EQ(text(poses[Facing]),
              "Head.F0 Ear.F0 Ear.P30,140 Ear.O-1 Moustache.F0 Moustache.P80,170 Moustache.O0 "
              "Mouth.F3 Mouth.P79,196.5 Mouth.V+ Sourcil1.F1 Sourcil1.P96,120 Sourcil1.V+ "
              "Sourcil2.F1 Sourcil2.P63,120 Sourcil2.V+ ");
    EXPECT_EQ(text(poses[Third]),
              "Head.F1 Ear.F2 Ear.P51.5,148 Ear.O0 Moustache.F2 Moustache.O0 Moustache.P95,170.5 "
              "Mouth.P94.5,190 Mouth.F3 Mouth.V+ Sourcil1.F0 Sourcil1.P88,117 Sourcil1.V+ "
              "Sourcil2.V- ");
    EXPECT_EQ(text(poses[Turned]),
              "Head.F2 Ear.F1 Ear.P97.5,143 Ear.O0 Moustache.F1 Moustache.P128,162 "
              "Moustache.O-1 Mouth.V- Sourcil1.V- Sourcil2.V- ");
}

// Applying a pose to the figures of both seats: the head frame is the pose, and seat 3 is
// seat 1 reflected, but for the few values it keeps of its own.
TEST(PoseTable, SeatThreeIsSeatOneReflected) {
    for (int pair = 0; pair < kPairs; ++pair) {
        LookFixture left(pair, 1), right(pair, 3);
        for (int rando : {1, 2, 3}) {
            left.look->applyPose(rando);
            right.look->applyPose(rando);
            const int pose = poseOfDraw(rando);
            EXPECT_EQ(left.look->headPose(), pose);
            EXPECT_EQ(right.look->headPose(), pose);
            EXPECT_TRUE(left.figure->visible() && right.figure->visible());
            for (const auto& c : left.figure->children()) {
                const engine::Node& l = *c;
                // Looks up the right figure's part by the left one's name, so both seats must be
                // built with the same part names.
                const engine::Node& r = right.part(l.name());
                SCOPED_TRACE("pair " + std::to_string(pair) + " pose " + std::to_string(pose) +
                             " " + l.name());
                // These three parts have an x of their own at seat 3 when facing. Pair 0's mouth
                // is at 79 on the left, which would reflect to 945, but seat 3 uses 947. Their y,
                // rotation and scale are still compared.
                const bool mouthOrEar = pose == Facing && ((pair == 0 && l.name() == "Mouth") ||
                                                           (pair == 1 && l.name() == "Ear") ||
                                                           (pair == 2 && l.name() == "Mouth"));
                if (!mouthOrEar) {
                    // Reflection is about the middle of the 1024 wide window, so an ear at x 30 on
                    // the left is expected at 994 on the right. Rotation changes sign with it,
                    // while scale and drawing order stay equal.
                    EXPECT_DOUBLE_EQ(r.position.x, 1024 - l.position.x);
                }
                EXPECT_DOUBLE_EQ(r.position.y, l.position.y);
                EXPECT_DOUBLE_EQ(r.rotation, -l.rotation);
                EXPECT_EQ(r.scale, l.scale);
                EXPECT_EQ(r.zIndex, l.zIndex);
                // Pair 13's Cheveux stays hidden at seat 3 in every pose, even where seat 1 shows
                // it.
                const bool hair = pair == 13 && l.name() == "Cheveux";
                EXPECT_EQ(r.visible(), hair ? false : l.visible());
                EXPECT_EQ(r.flipH, pair == 8 && l.name() == "Eyes");
            }
        }
    }
    // Pins the values that the loop above left out of the reflection; draw 3 is the facing pose,
    // where they apply.
    LookFixture p0(0, 3), p1(1, 3), p2(2, 3);
    for (auto* f : {&p0, &p1, &p2}) f->look->applyPose(3);
    EXPECT_EQ(p0.part("Mouth").position, (engine::Vec2{947, 196.5}));
    EXPECT_EQ(p1.part("Ear").position, (engine::Vec2{1010, 139}));
    EXPECT_EQ(p2.part("Mouth").position, (engine::Vec2{936, 159}));
}

TEST(PoseTable, PairTwelveKeepsTheEyesScaleOfTheThirdPose) {
    LookFixture f(12, 1);
    f.look->applyPose(3);
    EXPECT_EQ(f.part("Eyes").scale, (engine::Vec2{0.8, 0.8}));
    // Spoils the scale by hand. Going through draw 2 and back to draw 3 must restore 0.8, so
    // posing has to write the value and cannot rely on what the figure was built with.
    f.part("Eyes").scale = {1, 1};
    f.look->applyPose(2);
    f.look->applyPose(3);
    EXPECT_EQ(f.part("Eyes").scale, (engine::Vec2{0.8, 0.8}));
}

// Another screen's figures may order their head frames otherwise: the poses show its
// frames and the signs that go by the head frame read them in its order.
TEST(PoseTable, AnotherHeadFrameOrder) {
    LookFixture f(3, 1);
    SeatFigure s;
    s.figure = f.figure;
    s.pair = 3;
    // Indexed by pose, giving the head frame to show: draw 1 is Turned, index 2, so frame 0; draw
    // 3 is Facing, index 0, so frame 1.
    s.headFrames = {1, 2, 0};
    OpponentLook look(s, f.signs);
    look.applyPose(1);
    EXPECT_EQ(look.headPose(), 0);
    ASSERT_TRUE(look.playSign(3, 1));
    const auto& mouth = f.signs.animation("Signe3").tracks.at(0);
    EXPECT_TRUE(mouth.keys.empty());  // the turned pose's mouth sign has no keys
    look.applyPose(3);
    EXPECT_EQ(look.headPose(), 1);
    ASSERT_TRUE(look.playSign(3, 3));
    // The track is fetched again after the second playSign, and going from no keys to three shows
    // that the sign was rebuilt for the new pose. Reading frame 1 as Third, or frame 0 as Facing,
    // would choose the wrong pose's sign.
    EXPECT_EQ(f.signs.animation("Signe3").tracks.at(0).keys.size(), 3u);
}
