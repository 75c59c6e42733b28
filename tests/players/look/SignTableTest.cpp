/*
 * Plays the sign animations of a player's figure and compares them with tables of expected tracks,
 * key times and values. A case builds its own LookFixture for a pair and a seat, calls applyPose
 * with a draw number, then playSign with the same draw. That order matters, because a sign takes
 * its starting values from the pose already on the nodes. The animation is then read back from the
 * fixture under the name "Signe" plus the sign number, as text through describe or key by key. The
 * last test walks the pairs, seats, draws and signs to check part names, pictures and frame
 * numbers.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "assets/PictureNames.h"
#include "engine/Sprite.h"
#include "players/look/LookFixture.h"
#include "players/look/LookTables.h"

using namespace zibs::look;

namespace {

// Shortens a node path to its last component, so the tables need not hold full tree paths. The
// figure is tested first and becomes "fig". A path without a slash comes back whole, since npos +
// 1 wraps round to 0.
std::string nameOf(const LookFixture& f, const std::string& path) {
    if (path == f.figure->path()) return "fig";
    return path.substr(path.rfind('/') + 1);
}

// Each track as "node.property mode key-times", in the order they were added.
std::string describe(const LookFixture& f, const engine::Animation& a) {
    // Times go through the stream's default format, so 1.0 prints as "1" and tiny rounding errors
    // from sums such as 0.1 + 0.2 disappear. The expected strings rely on this.
    std::ostringstream out;
    for (const engine::Track& t : a.tracks) {
        // The write position is still 0 before the first track, which keeps the separator between
        // tracks and never in front.
        if (out.tellp() > 0) out << " | ";
        out << nameOf(f, t.path) << "." << t.property << " "
            << (t.mode == engine::UpdateMode::Discrete ? "D" : "S");
        // A track without keys adds nothing here, so it ends at its mode letter, as in
        // "Mouth.frame D".
        for (const engine::Key& k : t.keys) out << " " << k.time;
    }
    return out.str();
}

// One expected result of playSign on seat 1. In tracks, nullptr and "" mean different things:
// nullptr expects playSign to return false, while "" expects it to return true with an animation
// that has no tracks.
struct SignCase {
    int pair;
    int sign;
    int rando;           // 3 facing, 2 third, 1 turned
    const char* tracks;  // nullptr: nothing is played
};

// The whole string is compared, so the order of tracks counts as well as their content. Draws can
// change the result: pair 2 sign 1 moves Mouth.position for draws 3 and 1, but for draw 2 it has
// the frame track alone.
const SignCase kCases[] = {
    {0, 1, 3, "Mouth.frame D 0 1 1.2"},
    {0, 2, 2, "Ear.position D 0 0.3 0.6 0.9 1.2"},
    {0, 3, 3,
     "Sourcil1.position D 0 0.5 1 | Sourcil1.scale D 0 0.5 1 | Sourcil2.position D 0 0.5 1 | "
     "Sourcil2.scale D 0 0.5 1"},
    {0, 4, 1, "fig.position D 0 0.3 0.6 0.9 1.2"},
    {1, 1, 3, "Eyes.frame S 0 0.6 0.8"},
    {1, 3, 3, "Sourcil1.position D 0 0.5 1 | Sourcil2.position D 0 0.5 1"},
    {2, 1, 3, "Mouth.frame D 0 0.6 0.8 | Mouth.position D 0 0.6 0.8"},
    {2, 1, 2, "Mouth.frame D 0 0.6 0.8"},
    {2, 1, 1, "Mouth.frame D 0 0.6 0.8 | Mouth.position D 0 0.6 0.8"},
    {2, 2, 1, "Finger.visible D 0 0.9 1.2"},
    {2, 3, 3, "Nose.position D 0 0.2 0.4 0.7 1"},
    {3, 1, 3, "Eye.frame S 0 0.9 1.2"},
    {3, 3, 3, "Mouth.frame D 0 0.6 0.8"},
    {3, 3, 1, "Mouth.frame D"},
    {3, 4, 2, "Ear.position D 0 0.2 0.4 0.6 0.8"},
    {4, 1, 3, nullptr},
    {4, 4, 1, nullptr},
    {5, 2, 3, "Sourcils.position D 0 0.9 1.2"},
    {6, 1, 3, "Eyes.visible D 0 0.2 0.3 0.5 0.6 0.8 1"},
    {6, 1, 1, nullptr},
    {6, 3, 1, "Body.frame D 0 0.6 0.8"},
    {6, 4, 3, "fig.position S 0 0.2 0.4 0.6 0.8"},
    {7, 2, 3, "Ponpon.position S 0 0.2 0.4 0.6 0.8"},
    {7, 3, 2, "Mouth.frame D 0 0.9 1.2 | Mouth.position D 0 0.9 1.2"},
    {7, 3, 1, nullptr},
    {7, 4, 1, nullptr},
    {8, 2, 3, "Eyes.frame D 0 0.9 1.2 | Eyes.position D 0 0.9 1.2"},
    {8, 2, 2, "Eyes.frame D 0 0.9 1.2 | Eyes.position D 0 0.9 1.2 | Eyes.flip_h D 0 0.9 1.2"},
    {8, 2, 1, "Eyes.frame D 0 0.9 1.2"},
    {8, 3, 2, "Mouth.frame D 0 0.9 1.2 | Mouth.position D 0 0.9 1.2 | Mouth.scale D 0 0.9 1.2"},
    {8, 4, 3, "Hand.rotation S 0 0.4 0.8 | Hand.position S 0 0.4 0.8"},
    {9, 1, 3, "Mouth.frame D 0 0.9 1.2 | Mouth.position D 0 0.9 1.2"},
    {9, 1, 2, "Mouth.frame D 0 0.9 1.2 | Mouth.position D 0 0.9 1.2 | Mouth.scale D 0 0.9 1.2"},
    {9, 3, 2, "fig.position S 0 0.2 0.4 0.6 0.8 | Head1.visible D 0 0.7 0.8"},
    {9, 3, 3, "fig.position S 0 0.2 0.4 0.6 0.8 | Head2.visible D 0 0.7 0.8"},
    {9, 3, 1, "fig.position S 0 0.2 0.4 0.6 0.8"},
    {9, 4, 3,
     "Sourcil.frame S 0 0.9 1.2 | Sourcil2.frame S 0 0.9 1.2 | Sourcil.scale S 0 0.9 1.2 | "
     "Sourcil2.scale S 0 0.9 1.2"},
    {10, 1, 3, "Eyes.scale D 0 0.9 1.2"},
    {10, 2, 1, "Mouth.frame D 0 0.9 1.2 | Mouth.scale D 0 0.9 1.2 | Mouth.position D"},
    {10, 3, 2, "Lunettes.position S 0 0.5 1"},
    {10, 3, 1, ""},
    {11, 1, 3, "Bras.position S 0 0.3 0.8 | Bras.rotation S 0 0.3 0.8"},
    {11, 2, 3, "HeadBis.frame D 0 | HeadBis.position D 0 | HeadBis.visible D 0 1 1.1"},
    {11, 2, 1, nullptr},
    {11, 3, 2,
     "fig.position S 0 0.2 0.4 0.6 0.8 1 1.2 | Body.position S 0 0.2 0.4 0.6 0.8 1 1.2 | "
     "Arm.position S 0 0.2 0.4 0.6 0.8 1 1.2"},
    {11, 4, 3, "Cafe.visible D 0 0.9 1.2"},
    {12, 1, 2, "Eyes.frame D 0 0.9 1.2 | Eyes2.frame D 0 0.9 1.2 | Eyes.position D 0 0.9 1.2"},
    {12, 1, 3, "Eyes.frame D 0 0.9 1.2 | Eyes2.frame D 0 0.9 1.2"},
    {12, 3, 3, "Mouth.position D 0 0.9 1.2 | Mouth.scale D 0 0.9 1.2 | Mouth.frame D 0 0.9 1.2"},
    {12, 3, 1, ""},
    {12, 4, 2, "fig.position D 0 0.2 0.4 0.6 0.8"},
    {13, 1, 1, "Mouth.frame D 0 0.9 1.2 | Mouth.position D"},
    {13, 3, 3, "fig.position S 0 0.5 1"},
    {13, 4, 2, "Main.visible D 0 0.9 1.2"},
    {14, 2, 3, "fig.position D 0 0.9 1.2"},
    {14, 3, 2, "Eyes.scale S 0 0.4 0.8 | Eyes.position S 0 0.4 0.8"},
    {14, 3, 1, "Eyes.scale S 0 0.4 0.8"},
    {14, 4, 3, "Mouth.scale S 0 0.4 0.8"},
};

}  // namespace

TEST(SignTable, TracksModesKeyTimesAndPoseVariants) {
    for (const SignCase& c : kCases) {
        SCOPED_TRACE("pair " + std::to_string(c.pair) + " sign " + std::to_string(c.sign) +
                     " draw " + std::to_string(c.rando));
        // A new fixture for each case keeps the pose and animation of one row from reaching the
        // next.
        LookFixture f(c.pair, 1);
        f.look->applyPose(c.rando);
        const bool played = f.look->playSign(c.sign, c.rando);
        EXPECT_EQ(played, c.tracks != nullptr);
        // With nothing played there is no current animation to compare, so the name and track
        // checks are skipped.
        if (!played) continue;
        const std::string name = "Signe" + std::to_string(c.sign);
        EXPECT_EQ(f.signs.currentAnimation(), name);
        EXPECT_EQ(describe(f, f.signs.animation(name)), c.tracks);
    }
}

// A sign starts from the values the pose has just set, and every key that moves a part
// brings it back by the end.
TEST(SignTable, ASignStartsAndEndsAtThePose) {
    for (int rando : {1, 2, 3}) {
        LookFixture f(0, 1);
        f.look->applyPose(rando);
        // Read after applyPose and before playSign, so it is the pose's own value and not one a
        // running sign has set.
        const engine::Vec2 ear = f.part("Ear").position;
        ASSERT_TRUE(f.look->playSign(2, rando));
        const auto& keys = f.signs.animation("Signe2").tracks.at(0).keys;
        // The offset this sign adds at its odd keys. Keys 0, 2 and 4 hold the pose, keys 1 and 3
        // the pose plus this.
        const engine::Vec2 off{-1.5, -0.5};
        EXPECT_EQ(engine::asVec2(keys[0].value), ear);
        EXPECT_EQ(engine::asVec2(keys[1].value), ear + off);
        EXPECT_EQ(engine::asVec2(keys[2].value), ear);
        EXPECT_EQ(engine::asVec2(keys[3].value), ear + off);
        EXPECT_EQ(engine::asVec2(keys[4].value), ear);
        // 0.45 lies between the keys at 0.3 and 0.6. The track is discrete, so the ear holds the
        // value of the key at 0.3 and no blend of the two.
        f.signs.advance(0.45);
        EXPECT_EQ(f.part("Ear").position, ear + off);
        // This brings the time to 1.45, past the last key at 1.2, and the ear must rest where the
        // pose put it.
        f.signs.advance(1.0);
        EXPECT_EQ(f.part("Ear").position, ear);
    }
}

// Names one key by its track and key index, and the change from the pose it should hold on either
// seat. A Value holds a Vec2 for positions and a number for rotations, so one table serves both.
struct MirrorCase {
    int pair;
    int sign;
    int rando;
    std::size_t track;
    std::size_t key;
    engine::Value seat1;  // the change from the pose on seat 1 ...
    engine::Value seat3;  // ... and on seat 3
};

TEST(SignTable, SeatThreeMovesTheOtherWayButForItsExceptions) {
    using engine::Vec2;
    // The first four rows are the exceptions, with the same change on both seats. In the others x
    // or the angle changes sign while y stays, as in (-3, -20) against (3, -20). Pair 2 sign 1
    // with draw 3 is not an exact mirror: 10.5 on seat 1 but -10 on seat 3.
    const MirrorCase cases[] = {
        {0, 2, 3, 0, 1, Vec2{-1.5, -0.5}, Vec2{-1.5, -0.5}},
        {1, 2, 3, 0, 1, Vec2{-1, -0.5}, Vec2{-1, -0.5}},
        {3, 4, 3, 0, 1, Vec2{-1, -2}, Vec2{-1, -2}},
        {7, 2, 3, 0, 1, Vec2{-1, -1}, Vec2{-1, -1}},
        {2, 1, 3, 1, 1, Vec2{10.5, 0}, Vec2{-10, 0}},
        {2, 1, 1, 1, 1, Vec2{-25, 0}, Vec2{25, 0}},
        {8, 2, 3, 1, 1, Vec2{4, 0}, Vec2{-4, 0}},
        {8, 4, 3, 1, 1, Vec2{-3, -20}, Vec2{3, -20}},
        {13, 1, 3, 1, 1, Vec2{-12, -4}, Vec2{12, -4}},
        {11, 1, 3, 1, 1, -70.0, 70.0},
        {8, 4, 3, 0, 1, -60.0, 60.0},
    };
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE("pair " + std::to_string(c.pair) + " sign " + std::to_string(c.sign));
        // Kept outside the loop over sides because each fixture ends with its own pass, and both
        // changes are compared afterwards.
        std::array<engine::Value, 2> change;
        for (int side = 0; side < 2; ++side) {
            LookFixture f(c.pair, side == 0 ? 1 : 3);
            f.look->applyPose(c.rando);
            ASSERT_TRUE(f.look->playSign(c.sign, c.rando));
            const auto& t = f.signs.animation("Signe" + std::to_string(c.sign)).tracks.at(c.track);
            const engine::Value& at = t.keys.at(c.key).value;
            const engine::Value& from = t.keys.back().value;  // every sign ends at the pose
            // Vectors and numbers need different subtractions. For pair 8 sign 4, track 0 is a
            // rotation and takes the number branch, while track 1 is a position and takes the
            // vector branch.
            if (std::holds_alternative<Vec2>(at))
                change[static_cast<std::size_t>(side)] = engine::asVec2(at) - engine::asVec2(from);
            else
                change[static_cast<std::size_t>(side)] =
                    engine::asNumber(at) - engine::asNumber(from);
        }
        EXPECT_EQ(change[0], c.seat1);
        EXPECT_EQ(change[1], c.seat3);
    }
    // Absolute values: positions at 1024 - x, flips inverted.
    LookFixture f12(12, 3), f8(8, 3);
    // Here the key values themselves are checked, not differences from the pose. The first key of
    // Mouth.position on seat 3 must have x = 1024 - 120 = 904, with y left at 166.
    f12.look->applyPose(3);
    f12.look->playSign(3, 3);
    EXPECT_EQ(engine::asVec2(f12.signs.animation("Signe3").tracks[0].keys[0].value),
              (Vec2{1024 - 120, 166}));
    f8.look->applyPose(2);
    f8.look->playSign(2, 2);
    // Track 2 of this sign is Eyes.flip_h, as the row for pair 8, sign 2, draw 2 in kCases shows.
    // On seat 3 the last key returns it to true.
    const auto& flip = f8.signs.animation("Signe2").tracks[2].keys;
    EXPECT_EQ(flip[0].value, engine::Value(false));
    EXPECT_EQ(flip[1].value, engine::Value(false));
    EXPECT_EQ(flip[2].value, engine::Value(true));
}

// Every part the tables name is a part of the figure with a listed picture, and every
// frame the poses and signs show lies within its sheet.
TEST(SignTable, EveryNamedPartExistsAndEveryFrameIsInItsSheet) {
    const std::set<std::string> pictures(assets::kPictures.begin(), assets::kPictures.end());
    for (int pair = 0; pair < kPairs; ++pair) {
        for (int seat : {1, 3}) {
            for (int rando : {1, 2, 3}) {
                for (int sign = 1; sign <= 4; ++sign) {
                    // Rebuilt for each combination, since both the pose and the sign change the
                    // nodes.
                    LookFixture f(pair, seat);
                    SCOPED_TRACE("pair " + std::to_string(pair) + " seat " + std::to_string(seat) +
                                 " draw " + std::to_string(rando) + " sign " +
                                 std::to_string(sign));
                    // Runs before applyPose, so a part name missing from the figure ends the test
                    // here with that name in the message.
                    for (const PoseEntry& e : pairLook(pair).poses)
                        for (const Setting& s : e)
                            ASSERT_NE(f.figure->child(s.part), nullptr) << s.part;
                    f.look->applyPose(rando);
                    for (const auto& c : f.figure->children()) {
                        const auto* sprite = dynamic_cast<const engine::Sprite*>(c.get());
                        ASSERT_NE(sprite, nullptr);
                        // Frames count from 0, so a sheet with hframes frames ends at hframes - 1.
                        EXPECT_LT(sprite->frame(), sprite->hframes) << c->name();
                        // Cuts six characters from the front and four from the end to get the
                        // listed name. The length is size - 10 because it must allow for both
                        // cuts.
                        const std::string name =
                            sprite->texture.substr(6, sprite->texture.size() - 10);
                        EXPECT_TRUE(pictures.count(name)) << name;
                    }
                    // The result is ignored on purpose: some combinations play nothing, such as
                    // pair 4 sign 1 with draw 3.
                    f.look->playSign(sign, rando);
                    for (const engine::Track& t :
                         f.signs.animation("Signe" + std::to_string(sign)).tracks) {
                        // Track paths are looked up from the root of the tree, not from the
                        // figure.
                        engine::Node* n = f.tree.root().find(t.path);
                        ASSERT_NE(n, nullptr) << t.path;
                        const auto* sprite = dynamic_cast<const engine::Sprite*>(n);
                        // Other properties have no sheet to stay within, and asNumber below needs
                        // a numeric value.
                        if (t.property != "frame" || !sprite) continue;
                        for (const engine::Key& k : t.keys) {
                            EXPECT_GE(engine::asNumber(k.value), 0) << t.path;
                            EXPECT_LT(engine::asNumber(k.value), sprite->hframes) << t.path;
                        }
                    }
                }
            }
        }
    }
}
