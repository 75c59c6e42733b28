/*
 * Checks how a computer seat trades one card of its hand for one in the middle. decideExchange
 * only chooses, from the hand, the middle, the gifted flag and sometimes a random draw; IA acts on
 * such a decision, reports it as a word and calls back to start the take animation. One case table
 * drives both functions for seats 1 to 3. The remaining tests cover the result words, the refusal
 * during an animation, the single random rule and seats that do not exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DeckBuilder.h"
#include "table/rules/ExchangeChoice.h"

namespace zibs {
namespace {

using Kind = Decision::Kind;
using Values = std::array<int, 4>;

// A hand and a middle, what the seat decides (slot 16 to 19, hand position 0 to 3) and what
// the hand and the middle hold after the swap.
struct ChoiceCase {
    const char* name;
    Values hand;
    Values middle;
    // Turns on the gifted rules, which matter when the usual ones find nothing. Four different
    // values without a match then go for the first middle card whose value occurs there at least
    // twice, giving up hand position 0: with {5, 8, 8, 6} in the middle that is slot 17.
    bool surdoue;
    Kind kind;
    int slot;
    // Position of the card given away. The table adds 4 * seat to get the deck index, so position
    // 3 at seat 2 is index 11.
    int handPosition;
    // True when a pair matches one of its two odd cards and becomes two pairs, as opposed to
    // growing into three of a kind.
    bool special;
    Values handAfter;
    Values middleAfter;
};

// The slots are searched from 16 upwards, and the first useful card wins. Three of a kind gives
// its odd card for the fourth. Two pairs accept either value and give the first card of the other
// pair: {5, 5, 9, 9} facing {1, 9, 5, 2} takes the 9 at 17 and gives the 5 at position 0. A pair
// first looks through all slots for its own value, and only then for a match to an odd card: {4,
// 4, 8, 11} takes an 11 and gives the 8. Kinds other than Exchange leave slot and position at 0,
// and these are not compared.
const ChoiceCase kCases[] = {
    {"three takes its card",
     {7, 7, 7, 2},
     {3, 5, 7, 9},
     false,
     Kind::Exchange,
     18,
     3,
     false,
     {7, 7, 7, 7},
     {3, 5, 2, 9}},
    {"three takes the first slot",
     {4, 9, 9, 9},
     {1, 9, 2, 9},
     false,
     Kind::Exchange,
     17,
     0,
     false,
     {9, 9, 9, 9},
     {1, 4, 2, 9}},
    {"three without its card",
     {7, 7, 7, 2},
     {3, 5, 8, 9},
     false,
     Kind::Nothing,
     0,
     0,
     false,
     {7, 7, 7, 2},
     {3, 5, 8, 9}},
    {"two pairs take b",
     {5, 9, 5, 9},
     {9, 1, 2, 3},
     false,
     Kind::Exchange,
     16,
     0,
     false,
     {9, 9, 5, 9},
     {5, 1, 2, 3}},
    {"two pairs follow slot order",
     {5, 5, 9, 9},
     {1, 9, 5, 2},
     false,
     Kind::Exchange,
     17,
     0,
     false,
     {9, 5, 9, 9},
     {1, 5, 5, 2}},
    {"two pairs take a",
     {5, 5, 9, 9},
     {1, 2, 5, 9},
     false,
     Kind::Exchange,
     18,
     2,
     false,
     {5, 5, 5, 9},
     {1, 2, 9, 9}},
    {"two pairs without a card",
     {5, 5, 9, 9},
     {1, 2, 3, 4},
     false,
     Kind::Nothing,
     0,
     0,
     false,
     {5, 5, 9, 9},
     {1, 2, 3, 4}},
    {"pair takes its card",
     {2, 4, 2, 6},
     {1, 3, 2, 2},
     false,
     Kind::Exchange,
     18,
     1,
     false,
     {2, 2, 2, 6},
     {1, 3, 4, 2}},
    {"pair makes two pairs",
     {4, 4, 8, 11},
     {11, 2, 8, 6},
     false,
     Kind::Exchange,
     16,
     2,
     true,
     {4, 4, 11, 11},
     {8, 2, 8, 6}},
    {"pair makes two pairs in slot order",
     {4, 4, 8, 11},
     {2, 8, 11, 6},
     false,
     Kind::Exchange,
     17,
     3,
     true,
     {4, 4, 8, 8},
     {2, 11, 11, 6}},
    {"pair without any match",
     {4, 4, 8, 11},
     {1, 2, 3, 5},
     false,
     Kind::Nothing,
     0,
     0,
     false,
     {4, 4, 8, 11},
     {1, 2, 3, 5}},
    {"different values make a pair",
     {3, 6, 9, 12},
     {12, 1, 2, 4},
     false,
     Kind::Exchange,
     16,
     0,
     false,
     {12, 6, 9, 12},
     {3, 1, 2, 4}},
    {"different values follow slot order",
     {3, 6, 9, 12},
     {1, 9, 3, 5},
     false,
     Kind::Exchange,
     17,
     0,
     false,
     {9, 6, 9, 12},
     {1, 3, 3, 5}},
    {"different values without a match",
     {3, 6, 9, 12},
     {8, 8, 8, 8},
     false,
     Kind::Nothing,
     0,
     0,
     false,
     {3, 6, 9, 12},
     {8, 8, 8, 8}},
    {"four of a kind",
     {6, 6, 6, 6},
     {6, 1, 2, 3},
     false,
     Kind::Zibs,
     0,
     0,
     false,
     {6, 6, 6, 6},
     {6, 1, 2, 3}},
    {"gifted goes for a middle of four",
     {3, 6, 9, 12},
     {8, 8, 8, 8},
     true,
     Kind::Exchange,
     16,
     0,
     false,
     {8, 6, 9, 12},
     {3, 8, 8, 8}},
    {"gifted goes for a middle pair",
     {1, 2, 3, 4},
     {5, 8, 8, 6},
     true,
     Kind::Exchange,
     17,
     0,
     false,
     {8, 2, 3, 4},
     {5, 1, 8, 6}},
    {"gifted goes for a middle three",
     {1, 2, 3, 4},
     {5, 7, 7, 7},
     true,
     Kind::Exchange,
     17,
     0,
     false,
     {7, 2, 3, 4},
     {5, 1, 7, 7}},
    {"gifted goes for the first middle pair",
     {1, 2, 3, 4},
     {9, 8, 8, 9},
     true,
     Kind::Exchange,
     16,
     0,
     false,
     {9, 2, 3, 4},
     {1, 8, 8, 9}},
    {"gifted leaves a middle of different values",
     {1, 2, 3, 4},
     {5, 6, 7, 8},
     true,
     Kind::Nothing,
     0,
     0,
     false,
     {1, 2, 3, 4},
     {5, 6, 7, 8}},
    {"gifted still matches the hand first",
     {3, 6, 9, 12},
     {8, 8, 12, 8},
     true,
     Kind::Exchange,
     18,
     0,
     false,
     {12, 6, 9, 12},
     {8, 8, 3, 8}},
};

// Holds a locked random source and a log of the animations that IA starts.
class ExchangeChoiceTest : public ::testing::Test {
  protected:
    ExchangeChoiceTest() { random.lock(11); }

    // Runs IA with a fixed answer to the question whether an animation plays, and logs each start
    // as seat, frame given, frame taken and slot.
    std::string play(Deck& deck, int seat, bool surdoue, bool animationPlaying = false) {
        return IA(
            deck, seat, surdoue, random, [=](int) { return animationPlaying; },
            [&](int s, int given, int taken, int slot) {
                started.push_back({s, given, taken, slot});
                // The deck is not yet changed while the animation is built.
                EXPECT_EQ(deck.frameAt(slot), taken);
            });
    }

    engine::Random random;
    std::vector<std::array<int, 4>> started;
};

TEST_F(ExchangeChoiceTest, DecisionTableForEverySeat) {
    for (int seat = 1; seat <= 3; ++seat) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + ", seat " + std::to_string(seat));
            Deck deck = test::deckWith({{4 * seat, c.hand}, {16, c.middle}});
            // Deciding must leave the deck untouched, because play decides again on the same deck
            // and has to reach the same exchange. No case in the table depends on a draw, so the
            // shared random source cannot make the two differ.
            const Decision d = decideExchange(deck, seat, c.surdoue, random);
            EXPECT_EQ(d.kind, c.kind);
            if (c.kind == Kind::Exchange) {
                EXPECT_EQ(d.exchange, (Exchange{c.slot, 4 * seat + c.handPosition, c.special}));
            }
            play(deck, seat, c.surdoue);
            EXPECT_EQ(deck.handOf(seat), c.handAfter);
            EXPECT_EQ(deck.middle(), c.middleAfter);
        }
    }
}

TEST_F(ExchangeChoiceTest, ResultWordsAndTheTakeAnimation) {
    Deck deck = test::deckWith({{4, {7, 7, 7, 2}}, {16, {3, 5, 7, 9}}});
    // Both frames are read before the call, as the swap moves the cards. Index 7 is the odd 2 of
    // seat 1, and slot 18 holds the missing 7.
    const int given = deck.frameAt(7);
    const int taken = deck.frameAt(18);
    EXPECT_EQ(play(deck, 1, false), "exchange");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::array<int, 4>{1, given, taken, 18}));
    // The first call completed four 7s, so the second reports them and starts no further
    // animation.
    EXPECT_EQ(play(deck, 1, false), "zibs");
    EXPECT_EQ(started.size(), 1u);

    Deck idle = test::deckWith({{8, {7, 7, 7, 2}}, {16, {3, 5, 8, 9}}});
    EXPECT_EQ(play(idle, 2, false), "");
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(ExchangeChoiceTest, RefusesWhileTheTakeAnimationPlays) {
    Deck deck = test::deckWith({{12, {3, 6, 9, 12}}, {16, {12, 1, 2, 4}}});
    const auto before = deck.cartes;
    // A useful 12 lies in slot 16, so the refusal comes from the animation alone. The last call
    // proves it by making the exchange on the same deck.
    EXPECT_EQ(play(deck, 3, false, true), "No");
    EXPECT_EQ(deck.cartes, before);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(play(deck, 3, false, false), "exchange");
}

// Four of a kind needs no card to move, so it takes precedence over the refusal for a running
// animation.
TEST_F(ExchangeChoiceTest, FourOfAKindIsReportedEvenWhileAnimating) {
    Deck deck = test::deckWith({{4, {6, 6, 6, 6}}, {16, {1, 2, 3, 4}}});
    EXPECT_EQ(play(deck, 1, false, true), "zibs");
}

// With the gifted rules, three of a kind whose card is not in the middle throws its odd card
// for slot 16 when a draw of 1 to 8 gives 1.
TEST(ExchangeChoiceGifted, ThreeThrowsTheOddCardOnOneDrawInEight) {
    int thrown = 0;
    const int rounds = 4000;
    for (int seed = 1; seed <= rounds; ++seed) {
        engine::Random random;
        random.lock(static_cast<std::uint64_t>(seed));
        // A second source with the same seed predicts the draw. The upper bound of whole is
        // excluded, so whole(1, 9) gives 1 to 8.
        engine::Random twin;
        twin.lock(static_cast<std::uint64_t>(seed));
        const Deck deck = test::deckWith({{8, {7, 2, 7, 7}}, {16, {3, 5, 8, 9}}});
        const Decision d = decideExchange(deck, 2, true, random);
        const bool expected = twin.whole(1, 9) == 1;
        ASSERT_EQ(d.kind == Kind::Exchange, expected) << "seed " << seed;
        if (!expected) continue;
        ++thrown;
        // Seat 2 starts at index 8 and its odd card, the 2, is at position 1, hence index 9.
        EXPECT_EQ(d.exchange, (Exchange{16, 9, false}));
    }
    // One in eight of 4000 rounds is 500. The margin of 4000 / 32 = 125 accepts counts from 376 to
    // 624.
    EXPECT_GT(thrown, rounds / 8 - rounds / 32);
    EXPECT_LT(thrown, rounds / 8 + rounds / 32);
}

TEST(ExchangeChoiceGifted, OnlyThreeWithoutItsCardDraws) {
    engine::Random random;
    random.lock(5);
    engine::Random twin;
    twin.lock(5);
    for (const auto& c : kCases) {
        const HandKind hand = handKind(c.hand);
        const bool threeWithoutItsCard =
            hand.isThree() && std::find(c.middle.begin(), c.middle.end(), hand.a) == c.middle.end();
        // This hand would draw and put the two sources out of step.
        if (threeWithoutItsCard) continue;
        const Deck deck = test::deckWith({{4, c.hand}, {16, c.middle}});
        decideExchange(deck, 1, true, random);
    }
    // The twin has not drawn at all, so the next numbers agree only if no decision in the loop
    // used the random source. An extra draw would shift the random sequence for whatever comes
    // after it.
    EXPECT_EQ(random.whole(0, 1000000), twin.whole(0, 1000000));
}

TEST(ExchangeChoiceSeats, AnUnknownSeatDoesNothing) {
    engine::Random random;
    Deck deck = test::deckWith({});
    const auto before = deck.cartes;
    // Seat 4 would start at index 16, which is the middle and not a hand.
    EXPECT_EQ(decideExchange(deck, 4, false, random).kind, Kind::Nothing);
    // An unknown seat must return before either callback is used, since both are null here.
    EXPECT_EQ(IA(deck, -1, false, random, nullptr, nullptr), "");
    EXPECT_EQ(deck.cartes, before);
}

}  // namespace
}  // namespace zibs
