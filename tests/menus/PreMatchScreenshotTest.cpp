#include <gtest/gtest.h>

#include "support/PreMatchFixture.h"

namespace zibs {
namespace {

using List = std::vector<int>;

class PreMatchScreenshot : public ::testing::Test, public PreMatchFixture {};

TEST_F(PreMatchScreenshot, EveryViewAndPopup) {
    // Adventure: the tutorial page, a world page with won and locked levels, a level's details.
    open(2);
    screenshot("prematch-map-tutorial");
    set("AventureFirstrealGame", true);
    set("AventureLevelMax", 13);
    set("AventureStars0", List{5, 3, 1, 4, 2, 5, 0, 3, 2, 1});
    set("AventureStars1", List{4, 2, 5, 0, 0, 0, 0, 0, 0, 0});
    open(2);
    screenshot("prematch-map-world");
    tap("AventureScreen/Control1/Case/Button");
    screenshot("prematch-level-details");
    tap("Mode");
    screenshot("prematch-popup-mode");
}

}  // namespace
}  // namespace zibs
