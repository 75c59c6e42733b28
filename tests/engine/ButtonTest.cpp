/*
 * Checks which button a simulated tap reaches and whether it counts as a press: toggle groups,
 * disabled and paused buttons, overlaps and releases elsewhere. Taps go in by node path or by
 * point, and the results are read from the pressed state or from counters on the pressed signal.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/SceneTree.h"

using namespace engine;

namespace {

Button& addButton(Node& parent, const std::string& name, double x) {
    Button& b = parent.add<Button>(name);
    b.position = {x, 0};
    b.size = {100, 50};
    return b;
}

}  // namespace

TEST(Button, ToggleGroupKeepsOnePressed) {
    SceneTree tree;
    auto group = std::make_shared<ButtonGroup>();
    std::vector<Button*> signs;
    for (int i = 0; i < 4; ++i) {
        // Buttons are 100 wide and set 120 apart, so no tap can land on a neighbour.
        Button& b = addButton(tree.root(), "Signe" + std::to_string(i + 1), i * 120.0);
        b.toggleMode = true;
        b.setGroup(group);
        signs.push_back(&b);
    }
    auto pressedOnes = [&] {
        std::string s;
        for (auto* b : signs) s += b->pressedState ? '1' : '0';
        return s;
    };
    tree.tap("/root/Signe2");
    EXPECT_EQ(pressedOnes(), "0100");
    tree.tap("/root/Signe4");
    EXPECT_EQ(pressedOnes(), "0001");
    // Tapping the pressed button again does not release it: a group that has a choice keeps it.
    tree.tap("/root/Signe4");
    EXPECT_EQ(pressedOnes(), "0001");
}

TEST(Button, DisabledOrPausedButtonsTakeNoTap) {
    SceneTree tree;
    Button& b = addButton(tree.root(), "Start", 0);
    int presses = 0;
    b.pressed.connect([&] { ++presses; });
    tree.tap("/root/Start");
    b.disabled = true;
    tree.tap("/root/Start");
    b.disabled = false;
    tree.paused = true;
    tree.tap("/root/Start");
    b.pauseMode = PauseMode::Process;
    tree.tap("/root/Start");
    // Only the first and last taps count; the button ignores the pause once its own mode is
    // Process.
    EXPECT_EQ(presses, 2);
}

TEST(Button, ReleaseOutsideIsNoPressAndTheTopmostTakesTheTap) {
    SceneTree tree;
    Button& under = addButton(tree.root(), "Under", 0);
    Button& over = addButton(tree.root(), "Over", 50);
    int u = 0, o = 0;
    under.pressed.connect([&] { ++u; });
    over.pressed.connect([&] { ++o; });
    // The buttons overlap from x 50 to 100, and at equal zIndex the later sibling is on top.
    tree.tapAt({75, 25});
    tree.pointerPress({10, 10});
    tree.pointerRelease({500, 500});
    EXPECT_EQ(u, 0);
    EXPECT_EQ(o, 1);
    over.zIndex = -1;
    tree.tapAt({75, 25});
    EXPECT_EQ(u, 1);
}
