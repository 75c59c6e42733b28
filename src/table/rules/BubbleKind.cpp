/*
 * Converts bubble kinds to short codes and back through one shared table.
 */
#include "table/rules/BubbleKind.h"

#include <array>

namespace zibs {

namespace {

// Indexed by the enum's value, so the order must follow `BubbleKind`: DZ is 1 and finds "DZ".
constexpr std::array<std::string_view, 5> kCodes{"Z", "DZ", "CZ", "ZE", "M"};

}  // namespace

std::string_view code(BubbleKind kind) {
    return kCodes[static_cast<std::size_t>(kind)];
}

std::optional<BubbleKind> bubbleKind(std::string_view c) {
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == c) return static_cast<BubbleKind>(i);
    return std::nullopt;
}

}  // namespace zibs
