/*
 * Checks how an animation player drives nodes that its tracks find by path: values blended or
 * switched between keys, playback in both directions and at several speeds, and signals at start
 * and end. A fixture sets a sprite and a player side by side under one holder and steps the tree
 * by hand, so each expected value follows from the number of steps and not from real time.
 */
#include <gtest/gtest.h>

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// Members are built in this order, each from an earlier one: the holder needs the tree, the card
// and the player need the holder. The track path "Card" leads to the player's sibling, so it is
// read from the player's parent.
struct Fixture {
    SceneTree tree;
    Node& holder = tree.root().add<Node>("Holder");
    Sprite& card = holder.add<Sprite>("Card");
    AnimationPlayer& player = holder.add<AnimationPlayer>("Player");

    Fixture() {
        Animation& a = player.animation("Move");
        a.length = 1;
        int pos = a.addTrack("Card", "position");
        a.tracks[pos].insertKey(0, Vec2{0, 0});
        a.tracks[pos].insertKey(1, Vec2{100, 50});
        // A discrete track holds a key's value until the next key: 3 before 0.5 s, 7 from then on,
        // nothing between.
        int frame = a.addTrack("Card", "frame", UpdateMode::Discrete);
        a.tracks[frame].insertKey(0, 3.0);
        a.tracks[frame].insertKey(0.5, 7.0);
        card.hframes = 10;
    }
    void run(double s) {
        // Adding 0.5 rounds to the nearest step, as the cast alone would lose one whenever the
        // product lands just under a whole number.
        for (int i = 0; i < static_cast<int>(s * 100 + 0.5); ++i) tree.advance(0.01);
    }
};

}  // namespace

TEST(AnimationPlayer, InterpolatesAndSwitchesDiscreteKeys) {
    Fixture f;
    f.player.play("Move");
    // play applies the keys at time 0 at once, before the tree has advanced.
    EXPECT_EQ(f.card.frame(), 3);
    f.run(0.25);
    EXPECT_NEAR(f.card.position.x, 25, 1e-6);
    EXPECT_EQ(f.card.frame(), 3);
    f.run(0.3);
    EXPECT_EQ(f.card.frame(), 7);
    // Brings the total to 1.05 s, past the length of 1, so the card rests exactly on the last key.
    f.run(0.5);
    EXPECT_EQ(f.card.position, (Vec2{100, 50}));
    EXPECT_FALSE(f.player.isPlaying());
}

TEST(AnimationPlayer, BackwardsAndAtASpeed) {
    struct Case {
        double speed;
        bool backwards;
        double after;
        double expectX;
        bool stillPlaying;
    };
    // Time played times speed times 100 gives x, counted down from 100 when backwards: 0.25 s
    // backwards leaves 75. The last two cases play 1.1 s and 1.05 s, run past the end and stop
    // there.
    for (Case c : {Case{1, true, 0.25, 75, true}, Case{2, false, 0.25, 50, true},
                   Case{0.5, false, 1.0, 50, true}, Case{10, false, 0.11, 100, false},
                   Case{1, true, 1.05, 0, false}}) {
        Fixture f;
        f.player.playbackSpeed = c.speed;
        if (c.backwards)
            f.player.playBackwards("Move");
        else
            f.player.play("Move");
        f.run(c.after);
        EXPECT_NEAR(f.card.position.x, c.expectX, 1e-6) << c.speed << " " << c.backwards;
        EXPECT_EQ(f.player.isPlaying(), c.stillPlaying);
    }
}

TEST(AnimationPlayer, ReportsStartAndEndAndResumesAfterAStopInPlace) {
    Fixture f;
    std::vector<std::string> events;
    f.player.started.connect([&](const std::string& n) { events.push_back("start " + n); });
    f.player.finished.connect([&](const std::string& n) { events.push_back("end " + n); });
    f.player.play("Move");
    f.run(0.4);
    f.player.stop(false);
    f.run(1.0);
    EXPECT_NEAR(f.card.position.x, 40, 1e-6);
    f.player.play("Move");
    // Playing resumes at 0.4, so 0.61 s more passes the end; from 0 it would fall short and report
    // no end.
    f.run(0.61);
    EXPECT_EQ(events, (std::vector<std::string>{"start Move", "start Move", "end Move"}));
}

TEST(AnimationPlayer, TracksAddedAndRemovedAtRunTime) {
    Fixture f;
    Label& label = f.holder.add<Label>("Counter");
    Animation& a = f.player.animation("Move");
    a.tracks.resize(1);
    int t = a.addTrack("Counter", "text", UpdateMode::Discrete);
    a.tracks[t].insertKey(0.5, std::string("12"));
    f.player.play("Move");
    f.run(0.4);
    // With no key at 0, the track leaves the text alone until its first key at 0.5.
    EXPECT_EQ(label.text, "");
    f.run(0.2);
    EXPECT_EQ(label.text, "12");
    EXPECT_EQ(f.card.frame(), 0);  // the removed frame track no longer plays
}

// A track holds on to the node it moved; it finds its path anew once that node is freed,
// moved elsewhere or renamed, or once another stands where the path leads.
TEST(AnimationPlayer, ATrackMovesWhatStandsAtItsPathNow) {
    Fixture f;
    f.player.play("Move");
    f.run(0.1);
    ASSERT_GT(f.card.position.x, 0);

    // Freed and made again under the same name.
    f.holder.detach(f.card).reset();
    // The fixture's card reference dangles from here on. Keys give absolute positions, so the new
    // sprite stands at 20 after 0.2 s of play, although it joined halfway.
    Sprite& second = f.holder.add<Sprite>("Card");
    f.run(0.1);
    EXPECT_NEAR(second.position.x, 20, 1e-6);

    // Moved under another node: no longer at the path, left where it stood.
    Node& elsewhere = f.tree.root().add<Node>("Elsewhere");
    Node& moved = elsewhere.addChild(f.holder.detach(second));
    Sprite& third = f.holder.add<Sprite>("Card");
    f.run(0.1);
    EXPECT_NEAR(third.position.x, 30, 1e-6);
    EXPECT_NEAR(moved.position.x, 20, 1e-6);

    // Renamed away, and another given the name.
    third.setName("Other");
    Sprite& fourth = f.holder.add<Sprite>("Card");
    f.run(0.1);
    EXPECT_NEAR(fourth.position.x, 40, 1e-6);
    EXPECT_NEAR(third.position.x, 30, 1e-6);
}
