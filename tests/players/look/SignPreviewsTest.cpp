#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/AnimationPlayer.h"
#include "engine/Canvas.h"
#include "players/look/SignPreviews.h"
#include "services/App.h"
#include "support/TableFixture.h"

namespace {

const engine::Track* trackOn(const engine::Animation& a, const std::string& tail,
                             const std::string& property) {
    for (const engine::Track& t : a.tracks)
        if (t.path.ends_with(tail) && t.property == property) return &t;
    return nullptr;
}

}  // namespace

// The popup's candidate n is the table's sign n of the pair, in its own slot of the loop,
// and the side's previews are the partner's own signs.
TEST(SignPreviews, ThePopupShowsTheTablesGestures) {
    TableFixture f;
    f.open(0, 0);
    auto& ear = f.as<engine::AnimationPlayer>("PopupSigne/Animations/Signe2")->animation("Perso0");
    const engine::Track* wiggle = trackOn(ear, "Grid/Perso0/Ear", "position");
    ASSERT_NE(wiggle, nullptr);
    ASSERT_EQ(wiggle->keys.size(), 5u);
    EXPECT_DOUBLE_EQ(wiggle->keys[0].time, zibs::look::kCandidateSlot);
    EXPECT_DOUBLE_EQ(wiggle->keys[4].time, zibs::look::kCandidateSlot + 1.2);
    const engine::Vec2 d =
        engine::asVec2(wiggle->keys[1].value) - engine::asVec2(wiggle->keys[0].value);
    EXPECT_EQ(d, (engine::Vec2{-1.5, -0.5}));
    EXPECT_NE(trackOn(ear, "Grid/Label2", "modulate"), nullptr);
    // The four candidates take turns: the mouth sign is over before the ear sign starts.
    auto& mouth =
        f.as<engine::AnimationPlayer>("PopupSigne/Animations/Signe1")->animation("Perso0");
    EXPECT_LE(trackOn(mouth, "Perso0/Mouth", "frame")->keys.back().time,
              zibs::look::kCandidateSlot);

    auto* hand = f.as<engine::AnimationPlayer>("PopupSigne/Animations/Signes");
    EXPECT_NE(trackOn(hand->animation("Signe1"), "Grid/Signe1/Figure/Main", "visible"), nullptr);
    EXPECT_NE(trackOn(hand->animation("Signe4"), "Grid/Signe4/Figure/Ear", "position"), nullptr);
    f.tap("PopupSigne/Fleche2");
    f.tap("PopupSigne/Column/Grid/Signe1");
    f.run(0.3);
    EXPECT_TRUE(f.node("PopupSigne/Column/Grid/Signe1/Figure/Main")->visible());
}

// Pictures for people to look at: the opponents' page of two pairs at the height of each
// candidate sign.
TEST(SignPreviews, PicturesOfTheCandidates) {
    SDL_Init(SDL_INIT_VIDEO);
    engine::Canvas canvas(zibs::appInfo());
    for (int pair : {8, 11}) {
        TableFixture f;
        f.open(0, pair);
        for (int n = 1; n <= 4; ++n) {
            for (int k = 1; k <= 4; ++k)
                f.as<engine::AnimationPlayer>("PopupSigne/Animations/Signe" + std::to_string(k))
                    ->play("Perso" + std::to_string(pair));
            f.run((n - 1) * zibs::look::kCandidateSlot + 0.3, 0.025);
            EXPECT_TRUE(canvas.render(f.tree.root()));
            EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/popup-pair" +
                                       std::to_string(pair) + "-sign" + std::to_string(n) +
                                       ".png"));
        }
    }
}
