#pragma once

#include "engine/Task.h"

namespace zibs {

class GameTable;

// One computer exchange pass: the three computer players take turns at random until none
// can improve its hand; a newer request (MultipleThread above 1) takes over at the next
// wake-up. Ends by enabling Next and running the round timer.
engine::Task exchangePass(GameTable& t);

}  // namespace zibs
