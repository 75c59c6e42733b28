#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Canvas.h"
#include "engine/Control.h"
#include "players/look/LookFixture.h"
#include "services/App.h"

namespace {

// The moment a sign shows most: its first key after the start, or half a second.
double peakOf(const engine::Animation& a) {
    double t = 0.5;
    for (const engine::Track& track : a.tracks)
        if (track.keys.size() > 1) t = std::min(t, track.keys[1].time);
    return t;
}

// Row 1 seat 1, row 2 seat 3: the three poses, then the peak of each sign in the facing
// pose, each drawn 1.2 times larger around the head.
void drawSheet(int pair) {
    engine::SceneTree tree;
    auto& felt = tree.root().add<engine::Control>("Felt");
    felt.size = {1024, 600};
    felt.color = engine::Color::fromHex("e8dcc0");
    felt.zIndex = -10;
    constexpr double kZoom = 1.2;
    for (int row = 0; row < 2; ++row) {
        const int seat = row == 0 ? 1 : 3;
        for (int panel = 0; panel < 7; ++panel) {
            auto& holder = tree.root().add<engine::Node>("Panel" + std::to_string(row) +
                                                         std::to_string(panel));
            auto& signs = holder.add<engine::AnimationPlayer>("Signs");
            LookFixture::makeSigns(signs);
            engine::Node& figure = holder.addChild(zibs::look::buildFigure("Figure", pair, seat));
            auto look = LookFixture::makeLook(figure, pair, seat, signs);
            look->applyPose(3);
            const engine::Vec2 head = figure.child("Head")->position;
            const int rando = panel == 0 ? 3 : panel == 1 ? 2 : panel == 2 ? 1 : 3;
            look->applyPose(rando);
            holder.scale = {kZoom, kZoom};
            holder.position =
                engine::Vec2{73.0 + panel * 146.0, 150.0 + row * 300.0} - head * kZoom;
            if (panel >= 3) {
                const int n = panel - 2;
                if (look->playSign(n, rando))
                    signs.seek(peakOf(signs.animation("Signe" + std::to_string(n))));
            }
        }
    }
    engine::Canvas canvas(zibs::appInfo());
    EXPECT_TRUE(canvas.render(tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/look-pair" + std::to_string(pair) +
                               ".png"));
}

}  // namespace

// Pictures for people to look at: every pose and every sign's peak of a pair's figures.
TEST(LookPictures, PosesAndSignPeaksOfEveryPair) {
    SDL_Init(SDL_INIT_VIDEO);
    for (int pair = 0; pair < 15; ++pair) drawSheet(pair);
}
