/*
 * Opens a table for each of the 15 pairs, closes the sign popup, then has one bubble speak for
 * seats 2, 1 and 3 in turn and measures its box against the window, the buttons and the speaker's
 * head. The three speakers share that bubble, so each round runs the table on until the bubble has
 * gone before the next begins.
 */
#include <gtest/gtest.h>

#include "engine/Control.h"
#include "engine/Sprite.h"
#include "support/TableFixture.h"
#include "table/calls/Bulle.h"

namespace {

struct Box {
    double x0, y0, x1, y1;
    // The comparisons are strict, so boxes that merely share an edge do not overlap: x ranges 0 to
    // 10 and 10 to 20 give false.
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Adds the plain size to the global origin, so the box is right only for a control that is neither
// scaled nor rotated.
Box boxOf(const engine::Control& c) {
    const engine::Vec2 at = c.globalTransform().origin;
    return {at.x, at.y, at.x + c.size.x, at.y + c.size.y};
}

}  // namespace

// Every speaker's bubble, murmured for every pair, lies inside the window, near its
// speaker's head and clear of the four call buttons.
TEST(FigureFit, BubblesStayInTheWindowAndOffTheCallButtons) {
    for (int pair = 0; pair < 15; ++pair) {
        TableFixture f;
        f.open(0, pair);
        f.closeSignPopup();
        auto* bubble = f.as<zibs::Bulle>("Bulle");
        for (int speaker : {2, 1, 3}) {
            SCOPED_TRACE("pair " + std::to_string(pair) + " speaker " + std::to_string(speaker));
            bubble->bulle(speaker, zibs::BubbleKind::M, true, true);
            ASSERT_TRUE(bubble->visible());
            const Box b = boxOf(*bubble);
            EXPECT_GE(b.x0, 0);
            EXPECT_GE(b.y0, 0);
            EXPECT_LE(b.x1, 1024);
            EXPECT_LE(b.y1, 600);
            for (const char* button : {"Zib's", "Double Zib's", "FaireSigne", "Contre Zib's"})
                EXPECT_FALSE(b.overlaps(boxOf(*f.as<engine::Control>(button)))) << button;
            const engine::Vec2 head = f.table().head(speaker).globalTransform().origin;
            EXPECT_LT(std::abs((b.x0 + b.x1) / 2 - head.x), 130);
            EXPECT_LT(std::abs((b.y0 + b.y1) / 2 - head.y), 160);
            f.run(2.1);
            EXPECT_FALSE(bubble->visible());
        }
    }
}
