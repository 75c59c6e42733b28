/*
 * Answers the controllers' questions from fields that a test may change between two advances, and
 * stamps what they do with the tree's time. Both fakes only refer to the tree, which must
 * therefore outlive them.
 */
#pragma once

// A table and figures for the controllers alone, in virtual time: every value the steps
// read is a field, and every pose, sign and call is recorded with the moment it came.

#include <vector>

#include "engine/SceneTree.h"
#include "players/PlayerTable.h"
#include "players/SeatLook.h"

namespace zibs::testing {

struct Call {
    int speaker;
    BubbleKind kind;
    double at;
};

struct FakeTable : PlayerTable {
    explicit FakeTable(engine::SceneTree& t) : tree(t) {}
    engine::SceneTree& tree;

    PlayerTerms values;
    // Indexed by the seat number itself, without a bounds check; 1 is an active seat and 0 a
    // frozen one.
    int states[4] = {1, 1, 1, 1};
    bool four[4] = {false, false, false, false};
    int comptValue = 1;
    int difficulty = 1;
    int real = 2;
    int sideSign = 1;
    int level = 0;
    // For an opponent 2 is turned toward its partner; for seat 2, 0 looks at seat 1 and 2 at seat
    // 3.
    int heads[4] = {1, 1, 1, 1};
    bool pausesOnCall = false;
    std::vector<Call> calls;
    std::vector<double> locks;

    PlayerTerms terms() const override { return values; }
    int seatState(int seat) const override { return states[seat]; }
    bool holdsFour(int seat) const override { return four[seat]; }
    int compt() const override { return comptValue; }
    int difficulte() const override { return difficulty; }
    int signeAdverse() const override { return real; }
    int signe() const override { return sideSign; }
    int adventureLevel() const override { return level; }
    int headPose(int seat) const override { return heads[seat]; }
    void bulle(int speaker, BubbleKind kind) override {
        // Recorded before the pause, so the call that settles the table is itself kept.
        calls.push_back({speaker, kind, tree.time()});
        if (pausesOnCall) tree.paused = true;
    }
    // Notes the moment only; no partner is held still by it.
    void lockPartnerPose() override { locks.push_back(tree.time()); }
};

struct Moment {
    // For a pose, value is its draw and rando stays 0; for a sign, value is the sign and rando the
    // draw passed with it.
    double at;
    int value;
    int rando = 0;
};

struct FakeLook : SeatLook {
    explicit FakeLook(engine::SceneTree& t) : tree(t) {}
    engine::SceneTree& tree;
    std::vector<Moment> poses, signs;
    std::vector<double> afraid;
    int head = 0;

    void applyPose(int rando) override { poses.push_back({tree.time(), rando}); }
    void applyAfraidPose() override { afraid.push_back(tree.time()); }
    int headPose() const override { return head; }
    bool playSign(int n, int rando) override {
        signs.push_back({tree.time(), n, rando});
        return true;
    }
};

inline void run(engine::SceneTree& tree, double seconds, double step = 0.05) {
    // Rounds to whole steps, as a quotient that falls just below 62 for 3.1 s would otherwise lose
    // one.
    int n = static_cast<int>(seconds / step + 0.5);
    for (int i = 0; i < n; ++i) tree.advance(step);
}

}  // namespace zibs::testing
