#include <gtest/gtest.h>

#include "engine/Button.h"
#include "support/TableFixture.h"
#include "support/TableTaps.h"
#include "table/popups/Popup.h"

using namespace zibs;

// A player who taps whatever is offered: cards, Next, signs and calls, round after round
// through the result popup's Continue. Nothing may crash or stall, and every round ends.
TEST(MatchPlay, RoundAfterRoundOfRandomTapsAlwaysReachesTheResultPopup) {
    for (int variant : {0, 1, 2}) {
        TableFixture f;
        f.open(0, variant * 5, variant, 100 + static_cast<unsigned>(variant));
        // The pre-match screen's first-visit messages have been read.
        f.data().data["MessageTab"] = nlohmann::ordered_json::array({0, 0, 0, 0, 9, 2, 2, 2});
        engine::Random dice(static_cast<std::uint64_t>(variant) + 1);
        int rounds = 0;
        for (int step = 0; step < 20000 && rounds < 6; ++step) {
            // A finished match goes back to the pre-match screen: play again from there.
            if (f.tree.currentScenePath() == "Scenes/PreMatch") {
                f.tree.tap("/root/Control/Button/BackButton");
                f.tree.advance(0.05);
                continue;
            }
            if (auto* signs = f.node("PopupSigne"); signs && signs->visible()) f.closeSignPopup();
            auto* popup = f.as<Popup>("Popup");
            if (popup && popup->visible()) {
                ++rounds;
                f.tap("Popup/Control/Continuer2");
                f.tree.advance(0.05);
                continue;
            }
            // Calls are rare, so that rounds last a while.
            int pick = dice.whole(0, 1000) < 995
                           ? dice.whole(0, kTableCallsFrom)
                           : dice.whole(kTableCallsFrom, static_cast<int>(kTableTaps.size()));
            if (dice.whole(0, 4) == 0) f.tap(kTableTaps[static_cast<std::size_t>(pick)]);
            f.tree.advance(0.05);
        }
        EXPECT_GE(rounds, 6) << "variant " << variant;
    }
}
