#pragma once

// The table's controls a player taps at random, for the long random runs of the tests and
// the benchmarks: the cards first, then Next, the sign and the three calls.
#include <array>

inline constexpr std::array<const char*, 13> kTableTaps = {"Sprite0/TouchButton",
                                                           "Sprite1/TouchButton",
                                                           "Sprite2/TouchButton",
                                                           "Sprite3/TouchButton",
                                                           "Sprite16/TouchButton",
                                                           "Sprite17/TouchButton",
                                                           "Sprite18/TouchButton",
                                                           "Sprite19/TouchButton",
                                                           "Start Next",
                                                           "FaireSigne",
                                                           "Zib's",
                                                           "Double Zib's",
                                                           "Contre Zib's"};
// The first ten are the cards, Next and the sign; the last three are the calls.
inline constexpr int kTableCallsFrom = 10;
