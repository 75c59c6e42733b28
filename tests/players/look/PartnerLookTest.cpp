#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "players/look/FigureBuilder.h"
#include "players/look/PartnerLook.h"
#include "support/TableFixture.h"
#include "support/TableProbe.h"
#include "table/round/TableLook.h"

namespace {

// The partner's figure as the table screen dresses it, with its four sign animations.
struct PartnerFixture {
    engine::SceneTree tree;
    engine::Node& figure = tree.root().add<engine::Node>("Player2");
    engine::AnimationPlayer& signs = tree.root().add<engine::AnimationPlayer>("Signs");
    std::unique_ptr<zibs::look::PartnerLook> look;

    PartnerFixture() {
        zibs::look::dressPartner(figure);
        const double lengths[4] = {1.2, 0.6, 0.6, 1.2};
        for (int n = 1; n <= 4; ++n)
            signs.animation("Signe" + std::to_string(n)).length = lengths[n - 1];
        look = std::make_unique<zibs::look::PartnerLook>(figure, signs);
    }
    engine::Sprite& part(const char* name) { return *figure.findAs<engine::Sprite>(name); }
};

}  // namespace

TEST(PartnerLook, PosesFaceTheirSeats) {
    struct Row {
        int rando;
        int head, ear, eyes;
        engine::Vec2 earAt, eyesAt, mouthAt;
    };
    const Row rows[] = {
        {1, 1, 1, 1, {542.825, 71.053}, {509.166, 55.719}, {504.599, 97.421}},
        {2, 0, 0, 4, {529.69, 77.864}, {489.221, 61.07}, {485.141, 105.204}},
        {3, 2, 2, 7, {479.098, 77.377}, {515.004, 61.557}, {520.653, 105.691}},
    };
    PartnerFixture f;
    for (const Row& r : rows) {
        f.look->applyPose(r.rando);
        EXPECT_EQ(f.look->headPose(), r.head);
        EXPECT_EQ(f.part("Ear").frame(), r.ear);
        EXPECT_EQ(f.part("Eyes").frame(), r.eyes);
        EXPECT_EQ(f.part("Ear").position, r.earAt);
        EXPECT_EQ(f.part("Eyes").position, r.eyesAt);
        EXPECT_EQ(f.part("Mouth").position, r.mouthAt);
        EXPECT_EQ(f.part("Mouth").frame(), 0);
    }
    f.look->applyAfraidPose();
    EXPECT_EQ(f.look->headPose(), 1);
    EXPECT_EQ(f.part("Eyes").frame(), 2);
    EXPECT_EQ(f.part("Mouth").frame(), 4);
    EXPECT_DOUBLE_EQ(f.part("Mouth").rotation, -10);
}

// The hand and the nod come with the look; the eyebrows, the head and the ear signs are
// built from the pose of the moment and leave the figure as they found it.
TEST(PartnerLook, SignsShowAndComeBack) {
    PartnerFixture f;
    f.look->applyPose(2);
    ASSERT_TRUE(f.look->playSign(1, 2));
    EXPECT_TRUE(f.part("Main").visible());
    f.tree.advance(1.3);
    EXPECT_FALSE(f.part("Main").visible());

    ASSERT_TRUE(f.look->playSign(2, 2));
    f.signs.seek(0.3);
    EXPECT_EQ(f.part("Eyes").frame(), 3);
    f.signs.seek(0.6);
    EXPECT_EQ(f.part("Eyes").frame(), 4);

    const engine::Vec2 ear = f.part("Ear").position, mouth = f.part("Mouth").position;
    for (int twice = 0; twice < 2; ++twice) {
        f.look->applyPose(1);
        ASSERT_TRUE(f.look->playSign(3, 1));
        // The nod's own three tracks stay; the mouth, the ear and its turn are added anew.
        EXPECT_EQ(f.signs.animation("Signe3").tracks.size(), 6u);
        f.signs.seek(0.3);
        EXPECT_EQ(f.figure.position, (engine::Vec2{0, 3}));
        f.signs.seek(0.6);
        EXPECT_EQ(f.figure.position, (engine::Vec2{}));
    }
    f.look->applyPose(2);
    f.look->playSign(3, 2);
    EXPECT_EQ(f.signs.animation("Signe3").tracks.size(), 5u);
    f.signs.seek(0.6);
    EXPECT_EQ(f.part("Mouth").position, mouth);

    ASSERT_TRUE(f.look->playSign(4, 2));
    f.signs.seek(0.3);
    EXPECT_EQ(f.part("Ear").position, (ear + engine::Vec2{0.75, -0.75}));
    f.signs.seek(1.2);
    EXPECT_EQ(f.part("Ear").position, ear);
}

// At the match table the looks work on the pair's figures and the partner.
TEST(TableLook, LooksOfTheTablesSeats) {
    TableFixture t;
    t.open(0, 5);
    engine::AnimationPlayer signs;
    for (int n = 1; n <= 4; ++n) signs.animation("Signe" + std::to_string(n)).length = 1.2;
    for (int seat : {1, 2, 3}) {
        auto look = zibs::makeTableLook(t.table(), seat, signs);
        look->applyPose(2);
        EXPECT_EQ(look->headPose(), t.table().head(seat).frame()) << seat;
        EXPECT_EQ(look->headPose(), seat == 2 ? 0 : 1) << seat;
    }
    EXPECT_TRUE(t.node("Scene/Player51")->visible());
    EXPECT_TRUE(t.node("Scene/Player53")->visible());
    // The controllers make their looks before the table root has read its pair.
    TableProbe::setPair(t.table(), 0);
    t.node("Scene/Player51")->hide();
    zibs::makeTableLook(t.table(), 1, signs)->applyPose(1);
    EXPECT_TRUE(t.node("Scene/Player51")->visible());
    EXPECT_FALSE(t.node("Scene/Player01")->visible());
}
