#include <gtest/gtest.h>

#include <functional>

#include "engine/AnimationPlayer.h"
#include "engine/SceneTree.h"
#include "engine/Timer.h"

using namespace engine;

namespace {

// Counts its frames; optionally adds a node somewhere on its first one.
struct Counter : Node {
    explicit Counter(std::string name = "Counter") : Node(std::move(name)) {}
    int frames = 0;
    std::function<void()> onFirst;
    void process(double) override {
        if (++frames == 1 && onFirst) onFirst();
    }
};

// Three levels of plain nodes under the root: what a screen's still decoration looks like.
Node& plainBranch(Node& parent, const std::string& name) {
    Node& top = parent.add<Node>(name);
    top.add<Node>("A").add<Node>("B");
    top.add<Node>("C");
    return top;
}

// Due every frame, as a playing animation is.
struct AlwaysDue : Counter {
    using Counter::Counter;
    double wakeIn() const override { return 0; }
};

}  // namespace

TEST(IdleWalk, PlainSubtreesDropOutAndComeBackWhenAChildArrives) {
    SceneTree tree;
    Node& still = plainBranch(tree.root(), "Still");
    Node& busy = plainBranch(tree.root(), "Busy");
    Counter& counter = busy.find("A/B")->add<Counter>();
    tree.advance(0.1);
    tree.nextWake();
    tree.advance(0.1);
    EXPECT_FALSE(still.mayHaveWork());
    EXPECT_FALSE(still.find("A/B")->mayHaveWork());
    EXPECT_TRUE(busy.mayHaveWork());
    EXPECT_FALSE(busy.child("C")->mayHaveWork());
    EXPECT_EQ(counter.frames, 2);

    // Added deep inside the dropped subtree: walked from the next frame on.
    Counter& late = still.find("A/B")->add<Counter>("Late");
    EXPECT_TRUE(still.mayHaveWork());
    tree.advance(0.1);
    tree.advance(0.1);
    EXPECT_EQ(late.frames, 2);
    EXPECT_EQ(counter.frames, 4);

    // Gone again: the subtree drops out once more.
    late.queueFree();
    tree.advance(0.1);
    tree.advance(0.1);
    EXPECT_FALSE(still.mayHaveWork());
}

// The search for the soonest wake stops at the first node due now, so the still nodes drawn
// after a looping animation are never asked when they wake: they drop out all the same.
TEST(IdleWalk, StillNodesAfterOneDueEveryFrameDropOut) {
    SceneTree tree;
    AlwaysDue& due = tree.root().add<AlwaysDue>("Due");
    Node& still = plainBranch(tree.root(), "Still");
    Timer& timer = tree.root().add<Timer>("Timer");
    int fired = 0;
    timer.timeout.connect(timer.lifetime(), [&fired] { ++fired; });
    timer.start(0.25);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tree.nextWake(), 0);
        tree.advance(0.1);
    }
    EXPECT_FALSE(still.mayHaveWork());
    EXPECT_FALSE(still.find("A/B")->mayHaveWork());
    EXPECT_TRUE(due.mayHaveWork());
    EXPECT_EQ(due.frames, 4);
    // What keeps time is still walked.
    EXPECT_EQ(fired, 1);
}

// Each parent keeps its children's flags beside them: they follow the children as these are
// put in front, taken away and moved elsewhere.
TEST(IdleWalk, ChildrenPutInFrontMovedOrTakenAwayKeepTheirPlaceInTheWalk) {
    SceneTree tree;
    Node& screen = tree.root().add<Node>("Screen");
    Node& first = plainBranch(screen, "First");
    plainBranch(screen, "Second");
    Counter& kept = screen.add<Counter>("Kept");
    auto settle = [&tree] {
        tree.advance(0.1);
        tree.nextWake();
        tree.advance(0.1);
    };
    settle();
    ASSERT_FALSE(first.mayHaveWork());
    // Put in front of the idle branches, which stay idle behind it.
    auto front = std::make_unique<Counter>("Front");
    Counter& inFront = *front;
    screen.addChildAt(std::move(front), 0);
    settle();
    EXPECT_EQ(inFront.frames, 2);
    EXPECT_FALSE(first.mayHaveWork());
    // An idle branch moved under the counter, then given work of its own.
    std::unique_ptr<Node> moved = screen.detach(first);
    Node& again = kept.addChild(std::move(moved));
    Counter& late = again.find("A/B")->add<Counter>("Late");
    settle();
    EXPECT_EQ(late.frames, 2);
    EXPECT_EQ(kept.frames, 6);
    // Taken away: the flags after it still belong to their own children.
    screen.detach(inFront).reset();
    settle();
    EXPECT_EQ(late.frames, 4);
    EXPECT_FALSE(screen.child("Second")->mayHaveWork());
}

// A stopped animation or timer leaves the walks, and comes back as it starts: the animation
// moves from its next frame, the timer fires on time.
TEST(IdleWalk, StoppedPlayersAndTimersRestUntilStarted) {
    SceneTree tree;
    Node& screen = tree.root().add<Node>("Screen");
    Node& card = screen.add<Node>("Card");
    AnimationPlayer& player = screen.add<AnimationPlayer>("Player");
    int track = player.animation("Slide").addTrack("Card", "position");
    player.animation("Slide").tracks[static_cast<std::size_t>(track)].insertKey(0, Vec2{0, 0});
    player.animation("Slide").tracks[static_cast<std::size_t>(track)].insertKey(1, Vec2{100, 0});
    Timer& timer = screen.add<Timer>("Timer");
    timer.oneShot = true;
    int fired = 0;
    timer.timeout.connect(timer.lifetime(), [&fired] { ++fired; });
    for (int i = 0; i < 3; ++i) {
        tree.nextWake();
        tree.advance(0.1);
    }
    EXPECT_FALSE(player.mayHaveWork());
    EXPECT_FALSE(timer.mayHaveWork());
    EXPECT_FALSE(screen.mayHaveWork());

    player.play("Slide");
    timer.start(0.25);
    EXPECT_TRUE(screen.mayHaveWork());
    for (int i = 0; i < 3; ++i) tree.advance(0.1);
    EXPECT_NEAR(card.position.x, 30, 1e-6);
    EXPECT_EQ(fired, 1);
    // Played to its end and fired once: both rest again.
    for (int i = 0; i < 9; ++i) tree.advance(0.1);
    EXPECT_EQ(card.position.x, 100);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(player.mayHaveWork());
    EXPECT_FALSE(timer.mayHaveWork());
}

TEST(IdleWalk, ChildrenAddedDuringTheWalkAreNotLost) {
    // Where a node adds another while the tree walks: before the current child, inside a
    // sibling already walked, and after it.
    struct Case {
        const char* where;
        std::size_t index;
    };
    for (Case c : {Case{"before", 0}, Case{"sibling", 0}, Case{"after", 9}}) {
        SCOPED_TRACE(c.where);
        SceneTree tree;
        Node& screen = tree.root().add<Node>("Screen");
        Node& first = plainBranch(screen, "First");
        Counter& adder = screen.add<Counter>("Adder");
        Counter* added = nullptr;
        tree.advance(0.1);
        tree.nextWake();
        tree.advance(0.1);
        ASSERT_FALSE(first.mayHaveWork());
        adder.frames = 0;
        adder.onFirst = [&] {
            auto fresh = std::make_unique<Counter>("Fresh");
            added = fresh.get();
            if (std::string(c.where) == "sibling")
                first.find("A/B")->addChild(std::move(fresh));
            else
                screen.addChildAt(std::move(fresh), c.index);
        };
        for (int i = 0; i < 3; ++i) tree.advance(0.1);
        ASSERT_NE(added, nullptr);
        // Walked on every frame after the one that added it (and on that one when after).
        EXPECT_GE(added->frames, 2);
        EXPECT_EQ(added->frames, std::string(c.where) == "after" ? 3 : 2);
    }
}

TEST(IdleWalk, ATimerUnderADroppedSubtreeStillWakesTheLoop) {
    SceneTree tree;
    Node& still = plainBranch(tree.root(), "Still");
    tree.advance(0.1);
    EXPECT_EQ(tree.nextWake(), Node::kNever);
    tree.advance(0.1);
    ASSERT_FALSE(still.mayHaveWork());
    auto& timer = still.find("A/B")->add<Timer>("Later");
    timer.oneShot = true;
    bool rang = false;
    timer.timeout.connect(timer.lifetime(), [&] { rang = true; });
    timer.start(0.5);
    EXPECT_NEAR(tree.nextWake(), 0.5, 1e-9);
    for (int i = 0; i < 6; ++i) tree.advance(0.1);
    EXPECT_TRUE(rang);
}

TEST(IdleWalk, ANodeLeftOutDuringAPauseRunsWhenItEnds) {
    // Paused, a stopped node's hooks are not called, so nothing is learnt about it: it
    // must not drop out, and runs again once the pause is lifted.
    SceneTree tree;
    Node& screen = tree.root().add<Node>("Screen");
    Counter& counter = screen.add<Counter>();
    tree.paused = true;
    tree.advance(0.1);
    tree.advance(0.1);
    EXPECT_TRUE(screen.mayHaveWork());
    EXPECT_EQ(counter.frames, 0);
    tree.paused = false;
    tree.advance(0.1);
    EXPECT_EQ(counter.frames, 1);
}

TEST(IdleWalk, NodesStoppedByThePauseDropOutOnceTheirKindIsKnownIdle) {
    // A popup runs through the pause over a screen that is stopped by it: the screen's
    // plain nodes are never called, but nodes of their kind in the popup are.
    SceneTree tree;
    Node& screen = plainBranch(tree.root(), "Screen");
    Counter& stopped = screen.add<Counter>("Stopped");
    Node& popup = plainBranch(tree.root(), "Popup");
    popup.pauseMode = PauseMode::Process;
    tree.paused = true;
    for (int i = 0; i < 3; ++i) {
        tree.advance(0.1);
        tree.nextWake();
    }
    EXPECT_FALSE(popup.mayHaveWork());
    EXPECT_FALSE(screen.child("C")->mayHaveWork());
    EXPECT_FALSE(screen.find("A/B")->mayHaveWork());
    // A kind with work of its own is never taken for idle, and runs when the pause ends.
    EXPECT_TRUE(screen.mayHaveWork());
    EXPECT_EQ(stopped.frames, 0);
    tree.paused = false;
    tree.advance(0.1);
    EXPECT_EQ(stopped.frames, 1);
}
