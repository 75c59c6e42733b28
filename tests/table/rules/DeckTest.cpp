/*
 * Checks the 52-card deck: indices 0 to 15 are the hands of four seats, 16 to 19 the middle, and
 * the rest the stock. Dealt decks come from a locked random source, so each seed gives a
 * repeatable deal, while deckWith places chosen values where a test needs them. The tests cover
 * what a deal may contain, reading and swapping places, and the rotation that brings new cards to
 * the middle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "DeckBuilder.h"
#include "table/rules/Deck.h"

namespace zibs {
namespace {

// Counts how often each value occurs and returns the highest count: {5, 5, 9, 9} gives 2 and {7,
// 7, 7, 2} gives 3.
int largestGroup(const std::array<int, 4>& values) {
    std::map<int, int> seen;
    for (int v : values) ++seen[v];
    int most = 0;
    for (const auto& [value, n] : seen) most = std::max(most, n);
    return most;
}

// Two distinct values alone are not enough, since {7, 7, 7, 2} has two as well; the largest group
// must also be 2.
bool holdsTwoPairs(const std::array<int, 4>& values) {
    std::map<int, int> seen;
    for (int v : values) ++seen[v];
    return seen.size() == 2 && largestGroup(values) == 2;
}

Deck dealtWithSeed(std::uint64_t seed) {
    engine::Random random;
    random.lock(seed);
    Deck deck;
    deck.initGame2(random);
    return deck;
}

TEST(Deck, DealHoldsEveryCardOnce) {
    const Deck deck = dealtWithSeed(7);
    ASSERT_EQ(deck.cartes.size(), 52u);
    std::set<int> frames;
    for (const auto& code : deck.cartes) frames.insert(cardFrame(code));
    // 52 distinct frames with 0 as the lowest and 51 as the highest leave no room for a gap, so
    // each card is there exactly once.
    EXPECT_EQ(frames.size(), 52u);
    EXPECT_EQ(*frames.begin(), 0);
    EXPECT_EQ(*frames.rbegin(), 51);
}

TEST(Deck, NoDealtHandHoldsThreeOfOneValueButTwoPairsOccur) {
    int twoPairHands = 0;
    for (std::uint64_t seed = 1; seed <= 1500; ++seed) {
        const Deck deck = dealtWithSeed(seed);
        for (int seat = 0; seat < 4; ++seat) {
            const auto hand = deck.handOf(seat);
            ASSERT_LE(largestGroup(hand), 2) << "seed " << seed << " seat " << seat;
            if (holdsTwoPairs(hand)) ++twoPairHands;
        }
    }
    // Two pairs are a legal deal. Without this check, a deal that also rejected them would pass
    // the loop above.
    EXPECT_GT(twoPairHands, 0);
}

TEST(Deck, DealsDifferBySeed) {
    EXPECT_NE(dealtWithSeed(1).cartes, dealtWithSeed(2).cartes);
}

TEST(Deck, RejectionLooksAtEveryHandAndNeverAtTheMiddle) {
    // The odd card stands in each of the four places in turn, and the last hand has none.
    const std::array<int, 4> threes[] = {
        {7, 7, 7, 2}, {7, 2, 7, 7}, {7, 7, 2, 7}, {2, 7, 7, 7}, {7, 7, 7, 7}};
    for (int seat = 0; seat < 4; ++seat) {
        for (const auto& hand : threes) {
            EXPECT_FALSE(test::deckWith({{4 * seat, hand}}).dealAcceptable())
                << "seat " << seat << " hand " << hand[0] << hand[1] << hand[2] << hand[3];
        }
    }
    // Every seat is set here, because deckWith fills free places in value order and could give an
    // unset seat four equal cards. The four 8s in the middle must not count.
    const Deck fine = test::deckWith({{0, {5, 5, 9, 9}},
                                      {4, {1, 2, 1, 2}},
                                      {8, {3, 4, 4, 3}},
                                      {12, {10, 11, 12, 13}},
                                      {16, {8, 8, 8, 8}}});
    EXPECT_TRUE(fine.dealAcceptable());
}

TEST(Deck, ValuesAndHandsReadTheirPlaces) {
    const Deck deck = test::deckWith({{8, {1, 2, 3, 4}}, {16, {13, 12, 11, 10}}});
    EXPECT_EQ(deck.handOf(2), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(deck.values(8), deck.handOf(2));
    EXPECT_EQ(deck.middle(), (std::array<int, 4>{13, 12, 11, 10}));
    // Places 50 and 51 exist, while the third and fourth values would come from 52 and 53 and read
    // as 0.
    const auto pastTheEnd = deck.values(50);
    EXPECT_EQ(pastTheEnd[2], 0);
    EXPECT_EQ(pastTheEnd[3], 0);
}

TEST(Deck, SwapOutsideTheDeckChangesNothing) {
    Deck deck = dealtWithSeed(3);
    const auto before = deck.cartes;
    // 52 is the first index past the end. Either index being out of range must cancel the whole
    // swap.
    deck.swap(0, 52);
    deck.swap(-1, 3);
    EXPECT_EQ(deck.cartes, before);
    deck.swap(0, 16);
    EXPECT_EQ(deck.cartes[0], before[16]);
    EXPECT_EQ(deck.cartes[16], before[0]);
}

TEST(Deck, NextBringsTheStockRoundAsARing) {
    Deck deck = dealtWithSeed(5);
    const auto before = deck.cartes;
    deck.rotateStock();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(deck.cartes[i], before[i]) << i;
    // Each group of four moves down by four places, and the old middle goes to the end: index 48
    // receives the card from 16.
    for (int i = 16; i < 48; ++i) EXPECT_EQ(deck.cartes[i], before[i + 4]) << i;
    for (int i = 48; i < 52; ++i) EXPECT_EQ(deck.cartes[i], before[i - 32]) << i;

    const std::vector<CardCode> firstMiddle(before.begin() + 16, before.begin() + 20);
    // The ring has 36 cards, or nine groups of four. One rotation is already done and the loop
    // adds eight, so the ninth restores the deck and no earlier one shows the first middle again.
    for (int n = 1; n < 9; ++n) {
        const std::vector<CardCode> middle(deck.cartes.begin() + 16, deck.cartes.begin() + 20);
        EXPECT_NE(middle, firstMiddle) << "after " << n << " rotations";
        deck.rotateStock();
    }
    EXPECT_EQ(deck.cartes, before);
}

TEST(Deck, RotatingAShortDeckChangesNothing) {
    Deck deck;
    deck.cartes = {"101", "102"};
    deck.rotateStock();
    EXPECT_EQ(deck.cartes, (std::vector<CardCode>{"101", "102"}));
}

}  // namespace
}  // namespace zibs
