#pragma once

#include <optional>
#include <string_view>

namespace zibs {

// What a call to the speech bubble is: a plain call, a double call, a counter call, the
// bomb going off, or a suspicious murmur that ends nothing.
enum class BubbleKind { Z, DZ, CZ, ZE, M };

// The kind's short name, "Z", "DZ", "CZ", "ZE" or "M"; the plain, double and counter calls'
// names are also the text keys of their spoken names.
std::string_view code(BubbleKind kind);
std::optional<BubbleKind> bubbleKind(std::string_view code);

// Every kind but the murmur settles the round.
constexpr bool settlesRound(BubbleKind kind) {
    return kind != BubbleKind::M;
}

}  // namespace zibs
