#pragma once

// The boosters a player stocks and spends at the table, and what is named after each: its
// stock in the save record, its button and its picture. Plain values; nobody owns them.

#include <array>
#include <string>
#include <string_view>

namespace zibs {

enum class Booster { Freeze, Signal, Joker };

inline constexpr std::array<Booster, 3> kBoosters{Booster::Freeze, Booster::Signal, Booster::Joker};

// The name its button, its wheel icon and its stock label go by: "Freeze", "Signal", "Joker".
std::string_view boosterName(Booster b);
// The save key of its stock.
std::string_view stockKey(Booster b);
// Its picture, as the wheel and the boosters popup show it.
std::string boosterArt(Booster b);

}  // namespace zibs
