/*
 * Checks that the names, stock keys and pictures of the boosters agree with the default record and
 * the main menu scene, and that Progress keeps the stocks within their limits. Both tests work on
 * a MenuFixture, whose data record the Progress object reads and changes.
 */
#include "services/Booster.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "engine/Sprite.h"
#include "services/Progress.h"
#include "support/MenuFixture.h"

namespace zibs {
namespace {

// Each booster's names find its stock in a new record and its parts on the wheel, and no
// two boosters share one.
TEST(Booster, EachBoosterNamesItsOwnStockButtonAndPicture) {
    MenuFixture f;
    f.open("Scenes/MainMenu");
    // Sets drop duplicates, so at the end a size equal to the number of boosters proves that no
    // name or stock key is shared.
    std::set<std::string> names, stocks;
    for (Booster b : kBoosters) {
        std::string name(boosterName(b));
        SCOPED_TRACE(name);
        names.insert(name);
        stocks.insert(std::string(stockKey(b)));
        EXPECT_EQ(f.data().defaultData()[std::string(stockKey(b))], 2);
        auto* icon = f.as<engine::Sprite>("SceneRoot/Roue/Boosters/" + name);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->texture, boosterArt(b));
        auto* count = f.as<engine::Sprite>("SceneRoot/Roue/PartieDroite/" + name + "/Icone");
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->texture, boosterArt(b));
        EXPECT_NE(f.node("SceneRoot/Roue/PartieDroite/" + name + "/Label"), nullptr);
    }
    EXPECT_EQ(names.size(), kBoosters.size());
    EXPECT_EQ(stocks.size(), kBoosters.size());
}

TEST(Booster, StocksNeverGoBelowEmptyNorPastWhatTheirLabelShows) {
    MenuFixture f;
    Progress p(f.data());
    f.data().data["FreezeNumber"] = 0;
    p.takeBooster(Booster::Freeze);
    EXPECT_EQ(f.data().data["FreezeNumber"], 0);
    f.data().data["JokerNumber"] = INT_MAX;
    // Captures and discards what is printed while the oversized stock is handled, to keep the test
    // output readable.
    testing::internal::CaptureStdout();
    EXPECT_EQ(p.boosterStock(Booster::Joker), kMaxBoosterStock);
    // Adding at the limit leaves the stock at kMaxBoosterStock, and INT_MAX is never incremented.
    p.addBooster(Booster::Joker);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(f.data().data["JokerNumber"], kMaxBoosterStock);
    p.addBooster(Booster::Signal);
    // A new record holds 2 of each booster, so one more makes 3.
    EXPECT_EQ(f.data().data["SignalNumber"], 3);
    EXPECT_EQ(f.data().data["FreezeNumber"], 0) << "each booster its own stock";
}

}  // namespace
}  // namespace zibs
