/*
 * Checks how seats 1 and 3 trade one card between their hands. Each table case builds a deck, runs
 * triche and compares the result, the number of animation calls and both hands. The two halves are
 * then tested apart: chooseCheat only names a swap, while exchangeTriche carries one out and
 * refuses impossible requests.
 */
#include <gtest/gtest.h>

#include "DeckBuilder.h"
#include "table/rules/Cheating.h"

namespace zibs {
namespace {

using Values = std::array<int, 4>;

// A number at the start of a name is the rule expected to decide. The hands afterwards are
// compared place by place, so the position of the card given back counts too.
struct CheatCase {
    const char* name;
    Values left;   // seat 1
    Values right;  // seat 3
    int result;
    Values leftAfter;
    Values rightAfter;
};

// Result 1 is a swap, 0 means that a hand already holds four of a kind, and -1 that no swap was
// found. In the case for rule 5, {5, 9, 5, 9} faces {1, 2, 9, 5}: the 9 comes before the 5, so it
// is taken, and the last card that is not a 9, the 5 at position 2, goes back.
const CheatCase kCases[] = {
    {"left holds four", {7, 7, 7, 7}, {7, 1, 2, 3}, 0, {7, 7, 7, 7}, {7, 1, 2, 3}},
    {"right holds four", {5, 1, 2, 3}, {5, 5, 5, 5}, 0, {5, 1, 2, 3}, {5, 5, 5, 5}},
    {"1: left three gets its fourth", {7, 7, 2, 7}, {3, 7, 9, 4}, 1, {7, 7, 7, 7}, {3, 2, 9, 4}},
    {"1: left three comes before right three",
     {7, 7, 7, 5},
     {5, 5, 5, 7},
     1,
     {7, 7, 7, 7},
     {5, 5, 5, 5}},
    {"2: right three gets its fourth", {9, 8, 1, 2}, {4, 9, 9, 9}, 1, {4, 8, 1, 2}, {9, 9, 9, 9}},
    {"2: right three comes before left pair",
     {6, 6, 9, 1},
     {9, 9, 9, 6},
     1,
     {6, 6, 6, 1},
     {9, 9, 9, 9}},
    {"3: left pair gets a third", {6, 1, 6, 2}, {3, 6, 4, 6}, 1, {6, 1, 6, 6}, {3, 2, 4, 6}},
    {"4: right pair gets a third", {1, 10, 2, 4}, {10, 5, 10, 3}, 1, {1, 3, 2, 4}, {10, 5, 10, 10}},
    {"5: left two pairs take the first a or b",
     {5, 9, 5, 9},
     {1, 2, 9, 5},
     1,
     {5, 9, 9, 9},
     {1, 2, 5, 5}},
    {"6: right two pairs take the first a or b",
     {1, 2, 8, 4},
     {4, 4, 8, 8},
     1,
     {1, 2, 4, 4},
     {4, 8, 8, 8}},
    {"6: right two pairs without help stop",
     {1, 2, 3, 5},
     {4, 8, 8, 4},
     -1,
     {1, 2, 3, 5},
     {4, 8, 8, 4}},
    {"7: common value in left order", {1, 2, 3, 4}, {5, 6, 3, 2}, 1, {1, 2, 3, 2}, {5, 6, 3, 4}},
    {"7: left pair takes another common value",
     {6, 6, 1, 2},
     {1, 3, 4, 5},
     1,
     {6, 6, 1, 1},
     {2, 3, 4, 5}},
    {"7: left three takes another common value",
     {7, 7, 7, 5},
     {5, 1, 2, 3},
     1,
     {7, 7, 5, 5},
     {7, 1, 2, 3}},
    {"nothing in common", {1, 2, 3, 4}, {5, 6, 7, 8}, -1, {1, 2, 3, 4}, {5, 6, 7, 8}},
};

TEST(Cheating, RulesInOrder) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Deck deck = test::deckWith({{4, c.left}, {12, c.right}});
        const auto before = deck.cartes;
        int animations = 0;
        EXPECT_EQ(triche(deck, [&] { ++animations; }), c.result);
        EXPECT_EQ(animations, c.result == 1 ? 1 : 0);
        EXPECT_EQ(deck.handOf(1), c.leftAfter);
        EXPECT_EQ(deck.handOf(3), c.rightAfter);
        // Seats 0 and 2 (indices 0 to 3 and 8 to 11) and the middle (16 to 19) take no part and
        // must keep their cards.
        for (int i : {0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19}) {
            EXPECT_EQ(deck.cartes[i], before[i]) << "index " << i;
        }
    }
}

TEST(Cheating, ChoiceNamesTheHelpedSeatAndTheCard) {
    const Deck deck = test::deckWith({{4, {7, 7, 2, 7}}, {12, {3, 7, 9, 4}}});
    const CheatChoice choice = chooseCheat(deck);
    EXPECT_EQ(choice.kind, CheatChoice::Kind::Swap);
    // The swap holds the seat that receives, the value and its position in the other hand: 7 is
    // second in {3, 7, 9, 4}, hence 1.
    EXPECT_EQ(choice.swap, (CheatSwap{1, 7, 1}));

    const Deck right = test::deckWith({{4, {9, 8, 1, 2}}, {12, {4, 9, 9, 9}}});
    EXPECT_EQ(chooseCheat(right).swap, (CheatSwap{3, 9, 0}));
}

TEST(Cheating, ExchangeGivesBackTheLastOtherCard) {
    Deck deck = test::deckWith({{4, {2, 7, 3, 7}}, {12, {7, 1, 1, 5}}});
    const CardCode received = deck.cartes[12];
    const CardCode givenBack = deck.cartes[6];
    // Seat 1 holds indices 4 to 7 with {2, 7, 3, 7}. Its last card other than a 7 is the 3 at
    // index 6, so that one goes back, not the 2.
    EXPECT_EQ(exchangeTriche(deck, 1, 7, 0), 1);
    EXPECT_EQ(deck.cartes[6], received);
    EXPECT_EQ(deck.cartes[12], givenBack);
}

TEST(Cheating, ImpossibleExchangesChangeNothing) {
    Deck deck = test::deckWith({{4, {2, 7, 3, 7}}, {12, {7, 1, 1, 5}}});
    const auto before = deck.cartes;
    // Seat 2 is not one of the two partners, and 4 and -1 lie outside a hand of four.
    EXPECT_EQ(exchangeTriche(deck, 2, 7, 0), 0);
    EXPECT_EQ(exchangeTriche(deck, 1, 7, 4), 0);
    EXPECT_EQ(exchangeTriche(deck, 3, 1, -1), 0);
    EXPECT_EQ(deck.cartes, before);

    Deck four = test::deckWith({{4, {7, 7, 7, 7}}});
    const auto fourBefore = four.cartes;
    // Four 7s leave no other card to give back, so the exchange is refused.
    EXPECT_EQ(exchangeTriche(four, 1, 7, 0), 0);
    EXPECT_EQ(four.cartes, fourBefore);
}

}  // namespace
}  // namespace zibs
