#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Control.h"
#include "services/Progress.h"
#include "support/TutorialFixture.h"

using namespace zibs;

namespace {

// Gives seat 1 or 3 four fives, the way a deal would, before the round starts.
void dealFourTo(TutorialFixture& f, int seat) {
    const char* fives[] = {"105", "205", "305", "405"};
    for (int k = 0; k < 4; ++k) f.jeu().cartes()[static_cast<std::size_t>(4 * seat + k)] = fives[k];
}

}  // namespace

// No call is faked: the exchange pass finds the four, the opponent signs at Normal, and
// its partner's own call ends the lesson on the missed sign.
TEST(TutorialLastLesson, AnOpponentsFourIsReportedSignedAndCalledByItsPartner) {
    struct Case {
        int seat, caller;
    };
    for (const Case c : {Case{1, 3}, Case{3, 1}}) {
        SCOPED_TRACE("four of a kind at seat " + std::to_string(c.seat));
        TutorialFixture f;
        f.jumpTo(10);
        ASSERT_EQ(f.popup().level, 1);
        // Signs 2 and 4 are shown in every pose, so every real sign can be called.
        Progress(f.data()).setOpponentsSign(2);
        dealFourTo(f, c.seat);
        f.tap("Start Next");
        ASSERT_TRUE(f.waitForNext());
        EXPECT_TRUE(f.table().fourMarked(c.seat)) << "reported in the first pass";
        EXPECT_FALSE(f.table().fourMarked(c.caller));

        std::optional<bool> mirrored;
        for (double t = 0; t < 120 && f.step() == 10; t += 0.05) {
            f.tree.advance(0.05);
            if (f.shown("Bulle")) mirrored = f.as<engine::Control>("Bulle/ImageBulle")->flipH;
        }
        ASSERT_EQ(f.step(), 13);
        ASSERT_TRUE(mirrored.has_value()) << "the call is spoken in a bubble";
        EXPECT_EQ(*mirrored, c.caller == 3) << "the bubble is drawn at the caller's head";
        EXPECT_TRUE(f.tree.paused);
        EXPECT_NE(f.popup().lastText.find(f.textOf("PopupSigneLabel4")), std::string::npos);
    }
}
