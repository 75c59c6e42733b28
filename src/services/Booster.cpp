#include "services/Booster.h"

#include <cstddef>
#include <iterator>

#include "services/SaveKeys.h"

namespace zibs {

namespace {

struct Names {
    std::string_view name;
    std::string_view stock;
};

// In the order of the enum: adding a booster adds one line here and one to the list.
constexpr Names kNames[] = {
    {"Freeze", keys::FreezeNumber},
    {"Signal", keys::SignalNumber},
    {"Joker", keys::JokerNumber},
};
static_assert(std::size(kNames) == kBoosters.size());

const Names& names(Booster b) {
    return kNames[static_cast<std::size_t>(b)];
}

}  // namespace

std::string_view boosterName(Booster b) {
    return names(b).name;
}

std::string_view stockKey(Booster b) {
    return names(b).stock;
}

std::string boosterArt(Booster b) {
    return "image/Booster" + std::string(boosterName(b)) + ".png";
}

}  // namespace zibs
