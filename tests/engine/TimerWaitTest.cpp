/*
 * Tests wait and Timer on a SceneTree whose clock the tests push forward themselves through run or
 * advance, so nothing sleeps. The waitTwice coroutine starts as soon as it is called and logs the
 * tree's time after each of its two waits, so the log's length tells how far it got.
 */
#include <gtest/gtest.h>

#include "engine/SceneTree.h"
#include "engine/Task.h"
#include "engine/Timer.h"

using namespace engine;

namespace {

Task waitTwice(Node& owner, std::vector<double>& log) {
    co_await wait(owner, 1.0);
    log.push_back(owner.tree()->time());
    co_await wait(owner, 0.5);
    log.push_back(owner.tree()->time());
}

struct Screen : Node {
    Screen() : Node("Screen") {}
};

// The margin absorbs rounding: ten steps of 0.1 add up to just under 1.0, and without it an
// eleventh would run. A span between steps is rounded up, so 3.05 takes 31 steps.
void run(SceneTree& t, double seconds, double step = 0.1) {
    for (double s = 0; s < seconds - 1e-9; s += step) t.advance(step);
}

}  // namespace

TEST(Wait, ResumesAfterItsTimeAndFreesItsTimer) {
    SceneTree tree;
    Node& owner = tree.root().add<Node>("Owner");
    std::vector<double> log;
    waitTwice(owner, log);
    run(tree, 0.9);
    EXPECT_TRUE(log.empty());
    run(tree, 0.2);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NEAR(log[0], 1.0, 1e-6);
    run(tree, 0.5);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NEAR(log[1], 1.5, 1e-6);
    // One more frame lets the finished timers, children of the owner, be freed.
    tree.advance(0.1);
    EXPECT_TRUE(owner.children().empty());
}

TEST(Wait, FollowsItsOwnersPauseMode) {
    struct Case {
        PauseMode mode;
        bool resumesWhilePaused;
    };
    for (Case c : {Case{PauseMode::Inherit, false}, Case{PauseMode::Stop, false},
                   Case{PauseMode::Process, true}}) {
        SceneTree tree;
        Node& owner = tree.root().add<Node>("Owner");
        owner.pauseMode = c.mode;
        std::vector<double> log;
        waitTwice(owner, log);
        tree.paused = true;
        run(tree, 2.0);
        EXPECT_EQ(!log.empty(), c.resumesWhilePaused);
        tree.paused = false;
        run(tree, 2.0);
        // The Process case finished both waits while paused and must not log again.
        EXPECT_EQ(log.size(), 2u);
    }
}

TEST(Wait, CoroutineOfAScreenChangedAwayNeverResumes) {
    SceneTree tree;
    tree.setSceneFactory([](const std::string&) { return std::make_unique<Screen>(); });
    tree.setScene("Scenes/A");
    std::vector<double> log;
    waitTwice(*tree.currentScene(), log);
    tree.changeScene("Scenes/B");
    tree.advance(0.1);
    run(tree, 3.0);
    EXPECT_TRUE(log.empty());
}

TEST(Wait, StartedDuringAFrameBeginsToCountOnTheNext) {
    SceneTree tree;
    struct Starter : Node {
        std::vector<double>* log = nullptr;
        bool started = false;
        void process(double) override {
            if (started) return;
            started = true;
            waitTwice(*this, *log);
        }
    };
    std::vector<double> log;
    auto& s = tree.root().add<Starter>();
    s.log = &log;
    tree.advance(0.1);  // starts the wait at t = 0.1
    run(tree, 1.0);
    ASSERT_EQ(log.size(), 1u);
    // 0.1 + 1.0: the frame that started the wait is not counted in it. The second wait would end
    // at 1.6, past this run.
    EXPECT_NEAR(log[0], 1.1, 1e-6);
}

TEST(Timer, RepeatingTimerTicksAndStandsStillWhilePaused) {
    SceneTree tree;
    Timer& t = tree.root().add<Timer>("Chrono");
    int ticks = 0;
    t.timeout.connect([&] { ++ticks; });
    t.start(1.0);
    run(tree, 3.05);
    EXPECT_EQ(ticks, 3);
    tree.paused = true;
    run(tree, 5.0);
    EXPECT_EQ(ticks, 3);
    tree.paused = false;
    // Unpaused before stopping, so the silence that follows comes from stop alone.
    t.stop();
    run(tree, 2.0);
    EXPECT_EQ(ticks, 3);
}
