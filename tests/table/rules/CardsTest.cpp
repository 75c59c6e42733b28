/*
 * Checks the three-character card codes and the hand classification built on their values. Codes
 * are made, read back and mapped to picture frames, and damaged ones must fall back to the card
 * back and to zero. Hands of four plain values go through count, and handKind reports the same
 * classification as numbers.
 */
#include <gtest/gtest.h>

#include "table/rules/Cards.h"

namespace zibs {
namespace {

TEST(Cards, CodesAreThreeCharacters) {
    EXPECT_EQ(cardCode(7, 3), "307");
    EXPECT_EQ(cardCode(13, 1), "113");
    EXPECT_EQ(getValeur("307"), 7);
    EXPECT_EQ(suitOf("307"), 3);
    EXPECT_EQ(getValeur("113"), 13);
    EXPECT_EQ(suitOf("113"), 1);
    EXPECT_EQ(getValeur("500"), 0);
}

// A frame is (value - 1) * 4 + suit - 1, so "307" gives 6 * 4 + 2 = 26.
TEST(Cards, FramesFollowTheCardSheet) {
    const std::pair<const char*, int> cases[] = {
        {"413", 51}, {"101", 0}, {"500", kJokerFrame}, {"307", 26}, {"201", 1}, {"102", 4},
    };
    for (const auto& [code, frame] : cases) EXPECT_EQ(cardFrame(code), frame) << code;
}

TEST(Cards, DamagedCodesShowTheBackAndReadAsZero) {
    // In order: empty, too short, a letter among the digits, too long, a suit of 9 and a value of
    // 14.
    for (const char* code : {"", "7", "3x7", "1077", "900", "114"}) {
        EXPECT_EQ(cardFrame(code), kCardBack) << code;
    }
    EXPECT_EQ(getValeur("x"), 0);
    EXPECT_EQ(suitOf("ab1"), 0);
}

struct CountCase {
    std::array<int, 4> values;
    std::vector<std::string> expected;
};

// The list starts with the size of the largest group, followed by the grouped values in order of
// first appearance, so {12, 3, 3, 12} gives 12 before 3.
TEST(Cards, CountClassifiesInTableOrder) {
    const CountCase cases[] = {
        {{7, 7, 7, 7}, {"4"}},
        {{7, 7, 7, 9}, {"3", "7"}},
        {{7, 9, 7, 7}, {"3", "7"}},
        {{7, 7, 9, 7}, {"3", "7"}},
        {{9, 7, 7, 7}, {"3", "7"}},
        {{5, 5, 9, 9}, {"2", "5", "9"}},
        {{5, 9, 5, 9}, {"2", "5", "9"}},
        {{7, 9, 9, 7}, {"2", "7", "9"}},  // A = D and B = C
        {{12, 3, 3, 12}, {"2", "12", "3"}},
        {{9, 7, 7, 3}, {"2", "7"}},
        {{7, 3, 9, 7}, {"2", "7"}},
        {{12, 3, 12, 5}, {"2", "12"}},
        {{3, 7, 9, 7}, {"2", "7"}},
        {{3, 5, 8, 8}, {"2", "8"}},
        {{3, 5, 8, 12}, {"1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(count(c.values), c.expected)
            << c.values[0] << "," << c.values[1] << "," << c.values[2] << "," << c.values[3];
    }
}

// The last number of a kind is the length of the list from count: {"2", "7", "9"} becomes {2, 7,
// 9, 3}, and an absent value becomes 0.
TEST(Cards, HandKindReadsTheClassification) {
    const std::pair<std::array<int, 4>, HandKind> cases[] = {
        {{7, 7, 7, 7}, {4, 0, 0, 1}}, {{9, 7, 7, 7}, {3, 7, 0, 2}},
        {{7, 9, 9, 7}, {2, 7, 9, 3}}, {{13, 11, 13, 11}, {2, 13, 11, 3}},
        {{9, 7, 7, 3}, {2, 7, 0, 2}}, {{3, 5, 8, 12}, {1, 0, 0, 1}},
    };
    for (const auto& [values, kind] : cases) EXPECT_EQ(handKind(values), kind) << values[0];

    EXPECT_TRUE(handKind({5, 9, 5, 9}).isTwoPairs());
    EXPECT_FALSE(handKind({5, 9, 5, 9}).isOnePair());
    EXPECT_TRUE(handKind({5, 9, 5, 1}).isOnePair());
    EXPECT_FALSE(handKind({5, 9, 5, 1}).isTwoPairs());
}

}  // namespace
}  // namespace zibs
