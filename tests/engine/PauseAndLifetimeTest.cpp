/*
 * Checks what runs while the tree is paused, that signals skip receivers that are gone, and that a
 * screen failing to start leaves the current one in place. Time passes only through advance, so a
 * wait ends or stands still by the number of steps taken.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Task.h"

using namespace engine;

namespace {

// The coroutine keeps references to the owner and the flag across the wait, so the caller's flag
// must live until it resumes.
Task waitOnce(Node& owner, DuringPause pause, bool& resumed) {
    co_await wait(owner, 1.0, pause);
    resumed = true;
}

}  // namespace

// The nearest ancestor with a mode of its own decides; a stop under a process parent stops.
TEST(PauseMode, TheNearestModeDecidesWhetherANodeRunsWhilePaused) {
    struct Case {
        PauseMode parent, child;
        bool runs;
    };
    // In the last row no node up the chain sets a mode, and the outcome is to stop.
    const Case cases[] = {
        {PauseMode::Process, PauseMode::Stop, false},
        {PauseMode::Process, PauseMode::Inherit, true},
        {PauseMode::Stop, PauseMode::Process, true},
        {PauseMode::Inherit, PauseMode::Inherit, false},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        Node& parent = tree.root().add<Node>("Parent");
        parent.pauseMode = c.parent;
        Node& child = parent.add<Node>("Child");
        child.pauseMode = c.child;
        tree.paused = true;
        EXPECT_EQ(child.canProcess(), c.runs)
            << static_cast<int>(c.parent) << "/" << static_cast<int>(c.child);
        tree.paused = false;
        EXPECT_TRUE(child.canProcess());
    }
}

// Each wait's owner decides whether it counts down while the tree is paused.
TEST(PauseMode, AWaitStandsStillOrRunsOnAsItsOwnerSays) {
    struct Case {
        PauseMode owner;
        DuringPause pause;
        bool resumesWhilePaused;
    };
    const Case cases[] = {
        {PauseMode::Process, DuringPause::AsOwner, true},
        {PauseMode::Process, DuringPause::StandsStill, false},
        {PauseMode::Inherit, DuringPause::RunsOn, true},
        {PauseMode::Stop, DuringPause::AsOwner, false},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        Node& owner = tree.root().add<Node>("Owner");
        owner.pauseMode = c.owner;
        bool resumed = false;
        waitOnce(owner, c.pause, resumed);
        tree.paused = true;
        // Twenty steps of 0.1 make 2 s, well past the wait of 1 s, so a flag still false means
        // that the wait stood still and not that it was short of time.
        for (int i = 0; i < 20; ++i) tree.advance(0.1);
        EXPECT_EQ(resumed, c.resumesWhilePaused) << static_cast<int>(c.pause);
        tree.paused = false;
        // A wait that stood still has its full second left, and these 2 s finish it. One that
        // already resumed just stays so.
        for (int i = 0; i < 20; ++i) tree.advance(0.1);
        EXPECT_TRUE(resumed);
    }
}

TEST(SignalLifetime, AReceiverThatIsGoneIsNeverCalled) {
    SceneTree tree;
    Node& sender = tree.root().add<Node>("Sender");
    int calls = 0;
    {
        auto receiver = std::make_unique<Node>("Receiver");
        // The connection is tied to the receiver's lifetime, so nobody has to disconnect it. The
        // receiver is never put in the tree; leaving the block frees it.
        sender.visibilityChanged.connect(receiver->lifetime(), [&calls] { ++calls; });
        sender.hide();
        EXPECT_EQ(calls, 1);
    }
    sender.show();
    EXPECT_EQ(calls, 1);
}

TEST(SignalLifetime, AReceiverFreedByAnEarlierSlotOfTheSameEmitIsSkipped) {
    SceneTree tree;
    Node& sender = tree.root().add<Node>("Sender");
    auto receiver = std::make_unique<Node>("Receiver");
    int calls = 0;
    // Slots run in the order they were connected, so this one frees the receiver before the next
    // slot's turn. The emit must therefore check each lifetime just before the call; a check made
    // once at the start would let the second slot run.
    sender.visibilityChanged.connect([&receiver] { receiver.reset(); });
    sender.visibilityChanged.connect(receiver->lifetime(), [&calls] { ++calls; });
    sender.hide();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(receiver, nullptr);
}

namespace {

// A component that needs a node its screen does not have.
struct Needy : Node {
    Needy() : Node("Needy") {}
    // The path starts at this node, so it asks for a sibling under the scene root. The scene has
    // none, and the failure comes up only as the screen starts, after the factory has built it.
    void ready() override { require<Node>(*this, "../Missing"); }
};

}  // namespace

TEST(ScreenStart, AScreenWhoseNodesDoNotFitDoesNotOpenAndTheOldOneStays) {
    SceneTree tree;
    tree.setSceneFactory([](const std::string& path) {
        // Both scenes name their root alike, so finding the good one by path later also shows that
        // the broken root did not take its place.
        auto root = std::make_unique<Node>("SceneRoot");
        if (path == "Broken") root->add<Needy>();
        return root;
    });
    ASSERT_TRUE(tree.setScene("Good"));
    Node* good = tree.currentScene();
    EXPECT_FALSE(tree.setScene("Broken"));
    EXPECT_EQ(tree.currentScene(), good);
    EXPECT_EQ(tree.currentScenePath(), "Good");
    EXPECT_EQ(tree.root().find("/root/SceneRoot"), good);
    // The old screen must still be attached to the tree, not merely remembered as the current one.
    EXPECT_EQ(good->tree(), &tree);
}
