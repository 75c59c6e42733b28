/*
 * Names the save keys of the match counters and adds up the adventure stars, reading one saved
 * list per world.
 */
#include "table/rules/Scores.h"

#include <algorithm>

#include "engine/Log.h"
#include "services/GameDataManager.h"

namespace zibs {

namespace {

constexpr int kLastWorld = 10;
constexpr int kLevelsPerWorld = 10;

}  // namespace

std::string matchScoreKey(int mode, int side) {
    // Any mode but 2 gets the Training key, and any side but 1 counts as side 2.
    return (mode == 2 ? "AventureScore" : "TrainingScore") + std::to_string(side == 1 ? 1 : 2);
}

int adventureStarTotal(const GameDataManager& g) {
    int lastWorld = g.whole("AventureWorldMaxPossible");
    if (lastWorld < 0 || lastWorld > kLastWorld) {
        engine::console("adventure world " + std::to_string(lastWorld) +
                        " is out of range: stars counted up to the nearest world");
        // 14 becomes 10 and -3 becomes 0, so world 0 is still counted.
        lastWorld = std::clamp(lastWorld, 0, kLastWorld);
    }
    int total = 0;
    for (int w = 0; w <= lastWorld; ++w)
        for (int i = 0; i < kLevelsPerWorld; ++i)
            total += g.listWhole("AventureStars" + std::to_string(w), i);
    return total;
}

}  // namespace zibs
