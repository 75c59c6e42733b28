#pragma once

#include <functional>

#include "engine/Task.h"

namespace zibs {

class GameTable;
class RoundTable;

// What a table adds to the computers' turns: how long they think before a round of turns,
// which seats sit it out, and what happens as the pass begins and once every seat is done.
struct PassSteps {
    std::function<double()> thinkTime;
    std::function<bool(int seat)> frozen;
    std::function<void()> begin;
    std::function<void()> end;
};

// One computer exchange pass on any round table: the three computer players take turns at
// random until none can improve its hand; a newer request (MultipleThread above 1) takes
// over at the next wake-up.
engine::Task computerTurns(RoundTable& t, PassSteps steps);

// The match table's pass. Ends by enabling Next and running the round timer.
engine::Task exchangePass(GameTable& t);

}  // namespace zibs
