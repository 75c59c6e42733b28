/*
 * Checks the tutorial's rules as plain functions, with no screen: when Next is accepted, where a
 * call leads, which hint or page text belongs to a situation and how text is cut into pages. The
 * last test deals the tutorial decks one after another from a single random source. Most text
 * checks compare keys and not translated words.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Random.h"
#include "table/rules/Deck.h"
#include "tutorial/StepRules.h"
#include "tutorial/TutorialDecks.h"

using namespace zibs;
using namespace zibs::tuto;

// On the first and second count exactly two sevens are accepted, so three or four are refused as
// well; the third count wants all four.
TEST(TutorialSteps, NextOfTheFirstLessonWantsTwoSevensThenFour) {
    struct Case {
        int compt, sevens;
        bool accepted;
    };
    for (const Case c : {Case{1, 2, true}, Case{2, 2, true}, Case{1, 1, false}, Case{2, 3, false},
                         Case{1, 4, false}, Case{3, 4, true}, Case{3, 2, false}, Case{3, 3, false}})
        EXPECT_EQ(nextAccepted(c.compt, c.sevens), c.accepted)
            << "compt " << c.compt << ", sevens " << c.sevens;
}

TEST(TutorialSteps, WhereACallTakesTheLesson) {
    using K = BubbleKind;
    struct Case {
        int step, speaker;
        K kind;
        bool right;
        std::optional<int> to;
    };
    // An empty result leaves the lesson at its step. At step 7 an opponent's CZ moves on to 8 like
    // the human's own call, but an opponent's Z or DZ goes to 13. At step 10 the human's CZ leads
    // to 11 when right and to 12 when wrong. Nothing leads on from 11, 12 or 13 here.
    const Case cases[] = {
        {4, 2, K::Z, true, 5},
        {4, 2, K::Z, false, std::nullopt},
        {4, 1, K::CZ, true, std::nullopt},
        {4, 3, K::CZ, true, std::nullopt},
        {7, 0, K::Z, true, 8},
        {7, 0, K::DZ, true, 8},
        {7, 1, K::CZ, true, 8},
        {7, 3, K::Z, true, 13},
        {7, 1, K::DZ, true, 13},
        {10, 0, K::CZ, true, 11},
        {10, 0, K::CZ, false, 12},
        {10, 1, K::Z, true, 13},
        {2, 3, K::DZ, true, 13},
        {11, 1, K::Z, true, std::nullopt},
        {12, 0, K::CZ, true, std::nullopt},
        {13, 3, K::Z, true, std::nullopt},
        {5, 0, K::Z, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepAfterCall(c.step, c.speaker, c.kind, c.right), c.to)
            << "step " << c.step << ", seat " << c.speaker << ", " << code(c.kind);
}

// The first flag is the partner's four and the second the human's. With both missing, the hint is
// TutoMiniPop5.
TEST(TutorialSteps, DoubleCallHintSaysWhatIsMissing) {
    EXPECT_EQ(doubleCallHint(true, false), "TutoMiniPop4");
    EXPECT_EQ(doubleCallHint(false, false), "TutoMiniPop5");
    EXPECT_EQ(doubleCallHint(false, true), "TutoMiniPop6");
}

TEST(TutorialPages, CutAtBlankLinesDroppingEmptyParts) {
    EXPECT_EQ(pages("one"), std::vector<std::string>{"one"});
    // A single line break stays inside its page, as in "b\nc". Four in a row make an empty part,
    // which is dropped like the one at the end.
    EXPECT_EQ(pages("a\n\nb\nc\n\n\n\nd\n\n"), (std::vector<std::string>{"a", "b\nc", "d"}));
    EXPECT_TRUE(pages("").empty());
    std::string twenty;
    for (int k = 0; k < 20; ++k) twenty += "p" + std::to_string(k) + "\n\n";
    auto cut = pages(twenty);
    ASSERT_EQ(cut.size(), 16u);
    EXPECT_EQ(cut[14], "p14");
    // Sixteen pages at most: after fifteen cuts the rest, p15 to p19, stays in one piece and keeps
    // its blank lines, even the last.
    EXPECT_EQ(cut[15], "p15\n\np16\n\np17\n\np18\n\np19\n\n");
}

TEST(TutorialPages, TextsOfTheStepsAndTheClosingText) {
    EXPECT_EQ(pagesKey(2, 0), "TutoTextPop1");
    EXPECT_EQ(pagesKey(4, 0), "TutoTextPop3");
    EXPECT_EQ(pagesKey(7, 0), "TutoTextPop6");
    // At step 10 the second argument, the chosen level, selects the text.
    EXPECT_EQ(pagesKey(10, 1), "TutoTextPop8bis");
    EXPECT_EQ(pagesKey(10, 2), "TutoTextPop8");
    EXPECT_EQ(headerKey(6), "TutoHeader4");
    EXPECT_EQ(headerKey(12), "TutoHeader5");
    // The key numbers do not follow the sign numbers, so every pair is written out.
    const std::map<int, std::string> names{{1, "PopupSigneLabel5"},
                                           {2, "PopupSigneLabel4"},
                                           {3, "PopupSigneLabel2"},
                                           {4, "PopupSigneLabel3"}};
    for (const auto& [sign, key] : names) EXPECT_EQ(signNameKey(sign), key);
    auto text = [](const std::string& key) { return "<" + key + ">"; };
    // The ending at step 11 names no sign although one is passed in; the endings at 12 and 13 put
    // it after their first text.
    EXPECT_EQ(closingText(11, 3, text), "<TutoTextPop10>\n\n<TutoTextPop11><TutoTextPop12>");
    EXPECT_EQ(closingText(12, 3, text),
              "<TutoTextPop9><PopupSigneLabel2>\n\n<TutoTextPop11><TutoTextPop12>");
    EXPECT_EQ(closingText(13, 1, text),
              "<TutoTextPop13><PopupSigneLabel5>\n\n<TutoTextPop11><TutoTextPop12>");
}

TEST(TutorialDecks, FixedDealsRepeatCardsAndTheLastDealIsShuffledOnce) {
    engine::Random random;
    Deck d1;
    initGame2(d1, 1, random);
    ASSERT_EQ(d1.cartes.size(), 52u);
    EXPECT_EQ(std::count(d1.cartes.begin(), d1.cartes.end(), "107"), 7);
    EXPECT_EQ(d1.frameAt(16), d1.frameAt(28)) << "the same card shows the same face";
    // Starting from a full deck shows that a deal replaces the cards: appending would give 104.
    Deck d7 = d1;
    initGame2(d7, 7, random);
    ASSERT_EQ(d7.cartes.size(), 52u);
    // Hands fill places 0 to 15, four to a seat, and each middle takes the next four. Place 18 is
    // thus in the first middle and 21 in the second.
    EXPECT_EQ(d7.handOf(2), (std::array<int, 4>{9, 9, 10, 11}));
    // Only the partner holds nines, and the next middles bring the other two.
    EXPECT_EQ(d7.cartes[18], "309");
    EXPECT_EQ(d7.cartes[21], "409");
    Deck d10 = d7;
    initGame2(d10, 10, random);
    // Sorting a copy puts equal codes side by side, so finding no equal neighbours proves 52
    // different cards.
    std::vector<CardCode> sorted = d10.cartes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(sorted.size(), 52u);
    // Shuffled once, never redrawn: over many deals some hand holds three of a kind.
    bool rejectedOnTheTable = false;
    // One acceptable deal would prove nothing, since a shuffle can be acceptable by chance. If
    // deals were redrawn until acceptable, the flag would still be false after all 200.
    for (int k = 0; k < 200 && !rejectedOnTheTable; ++k) {
        initGame2(d10, 10, random);
        rejectedOnTheTable = !d10.dealAcceptable();
    }
    EXPECT_TRUE(rejectedOnTheTable);
}
