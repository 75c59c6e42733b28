#include <gtest/gtest.h>

#include <algorithm>

#include "engine/AnimationPlayer.h"
#include "engine/Canvas.h"
#include "engine/Control.h"
#include "engine/SceneTree.h"
#include "engine/Timer.h"

using namespace engine;

namespace {

// A screen driven the way the window drives it: advance to the next thing due (at most 60
// times a second), then paint what changed.
struct StillScreen {
    SceneTree tree;
    Canvas canvas{AppInfo{}};
    Control& panel = tree.root().add<Control>("Panel");
    Control& hidden = tree.root().add<Control>("Hidden");
    AnimationPlayer& pulses = tree.root().add<AnimationPlayer>("Pulses");
    long wakes = 0;

    StillScreen() {
        panel.size = {200, 100};
        panel.color = Color{200, 40, 40, 255};
        hidden.size = {50, 50};
        hidden.color = Color{40, 200, 40, 255};
        hidden.hide();
        // A pulse that loops forever on something not on the screen.
        Animation& a = pulses.animation("Pulse");
        a.length = 1;
        int bob = a.addTrack("Hidden", "position");
        a.tracks[bob].insertKey(0, Vec2{300, 300});
        a.tracks[bob].insertKey(0.5, Vec2{300, 340});
        a.tracks[bob].insertKey(1, Vec2{300, 300});
        pulses.finished.connect(pulses.lifetime(),
                                [this](const std::string& n) { pulses.play(n); });
        pulses.play("Pulse");
        EXPECT_TRUE(canvas.render(tree.root()));
    }
    // Frames drawn over `seconds` of virtual time.
    long run(double seconds) {
        long before = canvas.framesDrawn();
        for (double t = 0; t < seconds;) {
            double step = std::max(tree.nextWake(), 1.0 / 60);
            if (step >= Node::kNever) break;
            step = std::min(step, seconds - t + 1e-9);
            tree.advance(step);
            t += step;
            ++wakes;
            canvas.render(tree.root());
        }
        return canvas.framesDrawn() - before;
    }
};

}  // namespace

TEST(StillScreen, DrawsNothingAndWakesOnlyForWhatIsDue) {
    StillScreen s;
    EXPECT_EQ(s.run(10), 0);
    // The hidden pulse wakes the screen once a loop, not every frame.
    EXPECT_LE(s.wakes, 12);
}

TEST(StillScreen, OneChangeDrawsExactlyOneFrame) {
    StillScreen s;
    s.run(1);
    s.panel.position = {30, 40};
    EXPECT_EQ(s.run(1), 1);
    s.hidden.show();
    // Now the pulse is on the screen: it is drawn as it moves, then still again once hidden.
    EXPECT_GT(s.run(1), 30);
    s.hidden.hide();
    EXPECT_EQ(s.run(2), 1);
}

TEST(StillScreen, APausedScreenWakesForWhatRunsThroughThePause) {
    StillScreen s;
    auto& timer = s.tree.root().add<Timer>("Clock");
    timer.pauseMode = PauseMode::Process;
    timer.oneShot = true;
    int fired = 0;
    timer.timeout.connect(timer.lifetime(), [&fired] { ++fired; });
    s.tree.paused = true;
    timer.start(2);
    EXPECT_NEAR(s.tree.nextWake(), 2, 1e-9);
    s.run(3);
    EXPECT_EQ(fired, 1);
}
