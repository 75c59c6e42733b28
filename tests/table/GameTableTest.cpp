/*
 * Plays rounds on a real table screen in virtual time and checks what taps, passes, the timer,
 * calls and signs do to the deck, the scores and the popups. A typical test writes saved scores
 * first, opens the table, closes the sign popup, lets the deal finish and taps Start, which begins
 * the first pass. It then waits for the pass, puts chosen cards into hands, taps a control and
 * reads the result. Waits are built from the pair's own pause plus a small margin, so they follow
 * the profile. The random seed is fixed, so hands that a test leaves alone are dealt the same on
 * each run.
 */
#include <gtest/gtest.h>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "players/SignesJoueur2.h"
#include "support/TableFixture.h"
#include "support/TableProbe.h"
#include "table/calls/Bulle.h"
#include "table/round/Chrono.h"
#include "table/round/StartNext.h"
#include "table/rules/OpponentProfile.h"

using namespace zibs;

namespace {

// Seat 0 is the human, 2 the partner, 1 and 3 the opponents. The table must already be open,
// because the seats are reached through the current scene.
void freezeAll(TableFixture& f) {
    f.table().freeze(1);
    f.table().freeze(2);
    f.table().freeze(3);
}

// Looks the button up again on each call, so nothing is kept across a change of scene. The table
// must be open.
engine::Button& startButton(TableFixture& f) {
    return *f.as<engine::Button>("Start Next");
}
std::string caption(TableFixture& f) {
    return f.as<engine::Label>("Start Next/Label")->text;
}
// The sentence the result popup tells. Tests read it 2.1 s after a round ends, once the bubble's
// two seconds are over.
std::string resume(TableFixture& f) {
    return f.as<engine::Label>("Popup/Column/Resume")->text;
}
// Seconds a pass waits with the computers frozen. It depends on the pair that was opened, so waits
// are computed from it and not written as fixed numbers.
double pause(TableFixture& f) {
    return f.table().profile().TimeBeforeAction;
}

// Opens the table with the computers frozen, so that each pass is one wait long.
void startFrozen(TableFixture& f, int tournoi = 0, int pair = 0, int variant = 0) {
    // The order matters: the seats exist only after the opening, and the popup pauses the tree, so
    // it is closed before time is run for the deal. The 16 s go past the 15 s after which Start
    // takes presses. Scores a test wants must be in the data before this call.
    f.open(tournoi, pair, variant);
    f.closeSignPopup();
    freezeAll(f);
    f.run(16);
    f.tap("Start Next");
}

}  // namespace

// Brackets the moment from both sides: after 14.8 s Start is still disabled, and after 15.2 s it
// is enabled.
TEST(GameTable, StartBecomesUsableFifteenSecondsIntoTheDeal) {
    TableFixture f;
    f.open();
    f.closeSignPopup();
    f.run(14.8);
    EXPECT_TRUE(startButton(f).disabled);
    EXPECT_EQ(caption(f), "Start");
    f.run(0.4);
    EXPECT_FALSE(startButton(f).disabled);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.node("Sprite" + std::to_string(i))->visible());
}

// The point goes to the opponents at Start and is taken back if the human's side wins the round,
// which is why later tests expect 1-0 and not 1-1. The timer has only just started when it is
// read, 0.1 s after the pass, so it still shows its full time.
TEST(GameTable, FirstStartGivesTheProvisionalPointAndThePassEnablesNext) {
    TableFixture f;
    startFrozen(f);
    EXPECT_EQ(f.data().whole("TrainingScore2"), 1);
    EXPECT_EQ(f.as<StartNext>("Start Next")->compt, 1);
    EXPECT_TRUE(startButton(f).disabled);
    EXPECT_EQ(caption(f), "-");
    f.run(pause(f) + 0.1);
    EXPECT_FALSE(startButton(f).disabled);
    EXPECT_EQ(caption(f), "SUIVANT");
    auto* chrono = f.as<Chrono>("Chrono");
    EXPECT_FALSE(chrono->isStopped());
    EXPECT_EQ(chrono->timeLeft, f.table().profile().TimeChrono);
}

TEST(GameTable, ASwapBetweenHandAndMiddleTakesOverARunningPass) {
    TableFixture f;
    startFrozen(f, 0, 8);  // a slow pair: the middle is in before the pass ends
    ASSERT_GE(pause(f), 3);
    f.run(1.2);
    std::string hand = f.jeu().cartes()[0], middle = f.jeu().cartes()[16];
    f.tap("Sprite0/TouchButton");
    f.tap("Sprite16/TouchButton");
    EXPECT_EQ(f.jeu().cartes()[0], middle);
    EXPECT_EQ(f.jeu().cartes()[16], hand);
    EXPECT_EQ(f.table().passesAsked(), 2);
    f.run(pause(f) - 1.2 + 0.1);  // the old pass wakes, sees the newer one and steps aside
    EXPECT_EQ(f.table().passesAsked(), 1);
    EXPECT_TRUE(startButton(f).disabled);
    f.run(1.2);
    EXPECT_FALSE(startButton(f).disabled);
    EXPECT_EQ(f.table().passesAsked(), 0);
}

// The computers have nothing to answer when the middle is unchanged, so Next stays usable and the
// timer keeps running.
TEST(GameTable, ASwapWithinTheHandStartsNoPass) {
    TableFixture f;
    startFrozen(f);
    f.run(pause(f) + 0.1);
    f.tap("Sprite0/TouchButton");
    f.tap("Sprite2/TouchButton");
    EXPECT_EQ(f.table().passesAsked(), 0);
    EXPECT_FALSE(startButton(f).disabled);
    EXPECT_FALSE(f.as<Chrono>("Chrono")->isStopped());
}

// Guards against the swap within the hand leaving something behind that would make the following
// exchange go unanswered.
TEST(GameTable, AfterASwapWithinTheHandTheNextSwapWithTheMiddleStartsAPass) {
    TableFixture f;
    startFrozen(f);
    f.run(pause(f) + 0.1);
    f.tap("Sprite0/TouchButton");
    f.tap("Sprite2/TouchButton");
    ASSERT_FALSE(startButton(f).disabled);
    f.tap("Sprite1/TouchButton");
    f.tap("Sprite17/TouchButton");
    EXPECT_EQ(f.table().passesAsked(), 1);
    EXPECT_TRUE(startButton(f).disabled) << "the computers answer the exchange";
}

// Of the 52 cards 16 are in the four hands, which leaves 36, or nine middles of four. The
// computers are frozen so that no exchange alters a group on its way round. The counter reads 10
// because Start itself counted as 1.
TEST(GameTable, TheStockIsARingThatBringsTheFirstMiddleBackAfterNineNexts) {
    TableFixture f;
    startFrozen(f);
    f.run(pause(f) + 0.1);
    std::vector<std::string> first(f.jeu().cartes().begin() + 16, f.jeu().cartes().begin() + 20);
    for (int i = 0; i < 9; ++i) {
        ASSERT_FALSE(startButton(f).disabled) << i;
        f.tap("Start Next");
        // Leaves 1.1 s for the old middle to fly out, then one full pass and a margin. The check
        // at the top of the loop fails if Next is not back by then.
        f.run(1.1 + pause(f) + 0.1);
    }
    std::vector<std::string> now(f.jeu().cartes().begin() + 16, f.jeu().cartes().begin() + 20);
    EXPECT_EQ(now, first);
    EXPECT_EQ(f.as<StartNext>("Start Next")->compt, 10);
}

// Pair 6 gives 5 s. The checks come at about 4.6 s, where the counter is still 1, and at 5.2 s,
// where the press has made it 2. The round goes on, so the tree is not paused.
TEST(GameTable, TheTimerPressesNextWhenItRunsOut) {
    TableFixture f;
    startFrozen(f, 0, 6);
    f.run(pause(f) + 0.1);
    ASSERT_EQ(f.table().profile().TimeChrono, 5);
    f.run(4.5);
    EXPECT_EQ(f.as<StartNext>("Start Next")->compt, 1);
    f.run(0.6);
    EXPECT_EQ(f.as<StartNext>("Start Next")->compt, 2);
    EXPECT_FALSE(f.tree.paused);
}

// Variant 1 makes the timer a bomb. The opponents already hold the provisional point from Start,
// so the total stays at 1 and does not become 2.
TEST(GameTable, TheBombEndsTheRoundWithOnePointToTheOpponents) {
    TableFixture f;
    startFrozen(f, 0, 0, 1);
    f.run(pause(f) + 0.1);
    f.run(f.table().profile().TimeChrono + 0.1);
    EXPECT_TRUE(f.tree.paused);
    EXPECT_EQ(f.data().whole("TrainingScore1"), 0);
    EXPECT_EQ(f.data().whole("TrainingScore2"), 1);
    f.run(2.1);
    EXPECT_TRUE(f.node("Popup")->visible());
    EXPECT_EQ(resume(f), "La bombe a explosé, t'es trop lent !");
}

// A right call takes the provisional point back and pays the human's side, giving 1-0 or 2-0. A
// wrong one leaves the opponents with a single point, 0-1. An empty hand in a case means the dealt
// cards stay, and the last case relies on the opponents having been dealt no four of a kind.
TEST(GameTable, EachCallOfTheHumanScoresAndIsToldAsIt) {
    struct Case {
        const char* button;
        std::vector<std::string> human, partner, left;
        int side1, side2;
        const char* sentence;
    };
    // 107, 207, 307 and 407 make four of a kind, and 408 in place of 407 breaks it. A double needs
    // such a hand on both sides of the partnership, while a plain Zib's here rests on the
    // partner's hand alone.
    const std::vector<Case> cases = {
        {"Zib's",
         {"101", "202", "303", "404"},
         {"107", "207", "307", "407"},
         {},
         1,
         0,
         "Bravo! Tu as un Zibs !"},
        {"Zib's",
         {"101", "202", "303", "404"},
         {"107", "207", "307", "408"},
         {},
         0,
         1,
         "Ton partenaire n'a pas fait signe !"},
        {"Double Zib's",
         {"105", "205", "305", "405"},
         {"107", "207", "307", "407"},
         {},
         2,
         0,
         "Bravo! Tu as un Double Zibs !"},
        {"Double Zib's",
         {"105", "205", "305", "405"},
         {"107", "207", "307", "408"},
         {},
         0,
         1,
         "Ton partenaire n'a pas fait signe !"},
        {"Contre Zib's",
         {"101", "202", "303", "404"},
         {},
         {"109", "209", "309", "409"},
         1,
         0,
         "Bravo! Quel magnifique contre Zibs !"},
        {"Contre Zib's",
         {"101", "202", "303", "404"},
         {},
         {},
         0,
         1,
         "Dommage, ils n'ont pas de Zibs !"},
    };
    // A new fixture for each case, because a call settles the round and pauses the table.
    for (const Case& c : cases) {
        TableFixture f;
        startFrozen(f);
        f.run(pause(f) + 0.1);
        f.setHand(0, c.human);
        // Hands are set by swapping cards inside the deck, so the hands of one case must share no
        // card: a later call would otherwise pull a card out of an earlier hand.
        if (!c.partner.empty()) f.setHand(2, c.partner);
        if (!c.left.empty()) f.setHand(1, c.left);
        f.tap(c.button);
        EXPECT_TRUE(f.tree.paused);
        EXPECT_EQ(f.data().whole("TrainingScore1"), c.side1) << c.button << " " << c.sentence;
        EXPECT_EQ(f.data().whole("TrainingScore2"), c.side2) << c.button << " " << c.sentence;
        f.run(2.1);
        EXPECT_EQ(resume(f), c.sentence);
    }
}

// No Start means no provisional point was given. Taking one back regardless would cancel the point
// this call costs, and the opponents would show 0 where 1 is expected.
TEST(GameTable, ACallBeforeStartTakesNoProvisionalPointBack) {
    TableFixture f;
    f.open();
    f.closeSignPopup();
    f.run(1);
    f.tap("Zib's");
    EXPECT_EQ(f.data().whole("TrainingScore1"), 0);
    EXPECT_EQ(f.data().whole("TrainingScore2"), 1);
}

// The computers are left active here, so a pass that went on would be free to exchange cards. The
// deck is copied after the call and compared once the pass's wait is well over. The count stays at
// 1 because the stopped pass never reaches its end.
TEST(GameTable, ACallDuringAPassStopsThePassAndNoSecondCallSettles) {
    TableFixture f;
    f.open();
    f.closeSignPopup();
    f.run(16);
    f.tap("Start Next");
    f.run(0.3);
    f.tap("Contre Zib's");
    auto deck = f.jeu().cartes();
    f.run(pause(f) + 1);
    EXPECT_EQ(f.jeu().cartes(), deck);
    EXPECT_EQ(f.table().passesAsked(), 1);
}

// Even if something lets the settled table run again, a later call changes nothing: it is
// pressed during the bubble's two seconds, before the result popup covers the buttons.
TEST(GameTable, ACallAfterTheSettlementChangesNothingEvenIfTheTableRunsAgain) {
    TableFixture f;
    f.open();
    f.closeSignPopup();
    f.run(16);
    f.tap("Start Next");
    // Gives the left opponent four of a kind, so the counter call is right and settles the round
    // at 1-0.
    f.setHand(1, {"103", "203", "303", "403"});
    f.tap("Contre Zib's");
    ASSERT_TRUE(f.tree.paused);
    EXPECT_EQ(f.data().whole("TrainingScore1"), 1);
    f.run(0.5);
    f.tree.paused = false;
    // Makes the second call a winning one. Without this hand an unchanged score would prove
    // little.
    f.setHand(2, {"107", "207", "307", "407"});
    ASSERT_TRUE(f.tap("Zib's"));
    // Proves that the tap was received, so the unchanged score comes from the settlement and not
    // from a missed button.
    EXPECT_EQ(f.table().nodes().pushButtons->currentAnimation(), "PushButtonZibs")
        << "the second call reached its button";
    EXPECT_EQ(f.data().whole("TrainingScore1"), 1);
    EXPECT_EQ(f.data().whole("TrainingScore2"), 0);
    f.run(2);
    EXPECT_EQ(resume(f), localText(f.tree.root(), "GamePopupLabel2"));
}

// The scores are written before the opening because the table decides on the popup as it starts
// up. The popup and the pause go together, so code that hides the popup must also let the tree run
// again, as closeSignPopup does.
TEST(GameTable, TheSignPopupOpensOnlyAtTheStartOfAMatch) {
    struct Case {
        int score1;
        int levelNow;
        bool opens;
    };
    for (Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, -3, false}}) {
        TableFixture f;
        f.data().data["TrainingScore1"] = c.score1;
        f.data().data["AventureLevelNow"] = c.levelNow;
        f.open();
        EXPECT_EQ(f.node("PopupSigne")->visible(), c.opens) << c.score1 << " " << c.levelNow;
        EXPECT_EQ(f.tree.paused, c.opens);
    }
}

TEST(GameTable, WinningAMatchKeepsTheRecordsOfEachMode) {
    {  // Training: both counters back to 0, the popup told 5-3.
        // The opponents go from 3 to 4 at Start and back to 3 on the winning call, while the
        // human's side goes from 4 to 5. The popup's pictures use twice the score as their frame:
        // 10 for 5 and 6 for 3.
        TableFixture f;
        f.data().data["TrainingScore1"] = 4;
        f.data().data["TrainingScore2"] = 3;
        startFrozen(f);
        f.run(pause(f) + 0.1);
        f.setHand(2, {"107", "207", "307", "407"});
        f.tap("Zib's");
        EXPECT_EQ(f.data().whole("TrainingScore1"), 0);
        EXPECT_EQ(f.data().whole("TrainingScore2"), 0);
        f.run(2.1);
        EXPECT_EQ(resume(f), "Tu as gagné la partie !!!");
        EXPECT_EQ(f.as<engine::Sprite>("Popup/Column/Tetes/ScoreNous")->frame(), 10);
        EXPECT_EQ(f.as<engine::Sprite>("Popup/Column/Tetes/ScoreEux")->frame(), 6);
    }
    {  // Challenge round 3 won 5-1: the running score grows by 4 x 3, the next round opens.
        TableFixture f;
        // The round number counts from 1 and the score lists from 0, so round 3 uses index 2. The
        // margin 5 - 1 = 4 times round 3 gives 12, and 10 + 12 = 22. Unlike the training counters,
        // the round's score of 5 is kept.
        f.data().data["TournoiStep"] = 3;
        f.data().data["TournoiCurrentScore"] = 10;
        f.data().setListWhole("ChallengeScore1", 2, 4);
        f.data().setListWhole("ChallengeScore2", 2, 1);
        startFrozen(f, 1);
        f.run(pause(f) + 0.1);
        f.setHand(2, {"107", "207", "307", "407"});
        f.tap("Zib's");
        EXPECT_EQ(f.data().whole("TournoiCurrentScore"), 22);
        EXPECT_EQ(f.data().whole("TournoiStep"), 4);
        EXPECT_EQ(f.data().listWhole("ChallengeBestTour", 0), 3);
        EXPECT_EQ(f.data().listWhole("ChallengeScore1", 2), 5);
        // Four points a second for three seconds fly into the challenge counter.
        f.run(2.1);
        // The data already holds 22 while the label still shows 10, since the label only catches
        // up once the popup is open.
        EXPECT_EQ(f.as<engine::Label>("TopMenu/Etoile2/Label")->text, "10");
        f.run(4.5);
        EXPECT_EQ(f.as<engine::Label>("TopMenu/Etoile2/Label")->text, "22");
    }
    {  // Adventure level 0 won 6-2 with a double call: four stars, the next level opens.
        TableFixture f;
        f.data().data["AventureScore1"] = 4;
        f.data().data["AventureScore2"] = 2;
        startFrozen(f, 2);
        f.run(pause(f) + 0.1);
        // The double is worth two points, which takes 4 to 6. Both hands are needed for it, and
        // they have no card in common.
        f.setHand(0, {"105", "205", "305", "405"});
        f.setHand(2, {"107", "207", "307", "407"});
        f.tap("Double Zib's");
        EXPECT_EQ(f.data().listWhole("AventureStars0", 0), 4);
        EXPECT_EQ(f.data().whole("AventureLevelMax"), 1);
        EXPECT_EQ(f.data().whole("AventureScore1"), 0);
        f.run(2.1 + 2);
        EXPECT_EQ(f.as<engine::Label>("TopMenu/Etoile/Label")->text, "4");
    }
}

// Round 4 is index 3 in the list. The opponents stand at 4, and the point they keep after the
// wrong call makes 5, which loses the round.
TEST(GameTable, LosingAChallengeRoundSendsTheChallengeBackToTheFirstRound) {
    TableFixture f;
    f.data().data["TournoiStep"] = 4;
    f.data().setListWhole("ChallengeScore2", 3, 4);
    startFrozen(f, 1);
    f.run(pause(f) + 0.1);
    f.tap("Zib's");  // the partner has no four of a kind: a wrong call
    EXPECT_EQ(f.data().whole("TournoiStep"), 1);
}

namespace {

// The computer players turn their heads by themselves; a test sets the heads it needs in
// the instant of the tap: the opponents facing the human or not, the partner facing it.
void faceHuman(TableFixture& f, int seat) {
    std::string head = figureNodeName(f.table().pair(), seat) + "/Head";
    f.as<engine::Sprite>(head)->setFrame(0);
}
// For an opponent frame 1 looks away from the human and frame 0 faces the human. The partner's
// head works the other way round.
void lookAway(TableFixture& f, int seat) {
    f.table().head(seat).setFrame(1);
}
// Frame 1 is the facing one for the partner. The partner's position lock is set along with it, so
// both must be kept together here.
void partnerFacesHuman(TableFixture& f) {
    f.table().head(2).setFrame(1);
    f.table().nodes().partner->PositionLock = true;
}

// The text includes its line break with a space on each side, and comparisons must match that
// exactly.
std::string bubbleText(TableFixture& f) {
    return f.as<engine::Label>("Bulle/Texte")->text;
}

}  // namespace

TEST(GameTable, AFacingActiveOpponentCatchesTheSignAndCounterCalls) {
    struct Case {
        bool leftFaces, leftFrozen, rightFaces;
        int catcher;  // 0: nobody, the partner answers instead
    };
    // Left faces and is active, so the sign is caught. Left faces but is frozen while right is
    // active and faces, so it is caught on the right. Left is frozen and right looks away, so
    // nobody catches it and the partner calls.
    for (Case c :
         {Case{true, false, false, 1}, Case{true, true, true, 3}, Case{true, true, false, 0}}) {
        TableFixture f;
        startFrozen(f, 0, 3);  // this pair always catches a sign it sees
        // The partner has to be active, or nobody could answer in the third case.
        f.table().thaw(2);
        if (c.leftFrozen)
            f.table().freeze(1);
        else
            f.table().thaw(1);
        f.table().thaw(3);
        f.run(pause(f) + 3);
        f.setHand(0, {"105", "205", "305", "405"});
        // The heads are set after the long run, since active players turn them as time passes, and
        // no time runs between here and the tap.
        c.leftFaces ? faceHuman(f, 1) : lookAway(f, 1);
        c.rightFaces ? faceHuman(f, 3) : lookAway(f, 3);
        partnerFacesHuman(f);
        f.tap("FaireSigne");
        // Enough for the third case too: with no active opponent facing the human, the partner
        // answers without the half-second that follows a murmur.
        f.run(0.1);
        EXPECT_TRUE(f.tree.paused);
        EXPECT_TRUE(f.node("Bulle")->visible());
        if (c.catcher == 0) {
            // Only the human was given four of a kind, so the partner's call is a plain one worth
            // 1. The next test gives the partner four as well and gets a double worth 2.
            EXPECT_EQ(bubbleText(f), "ZIBS !");
            EXPECT_EQ(f.data().whole("TrainingScore1"), 1);
        } else {
            EXPECT_EQ(bubbleText(f), "Contre \n ZIBS !");
            EXPECT_EQ(f.data().whole("TrainingScore2"), 1);
            f.run(2.1);
            EXPECT_EQ(resume(f), "Dommage, ils t'ont repéré !");
        }
    }
}

TEST(GameTable, AnUncaughtSignIsMurmuredAtAndThePartnerAnswersHalfASecondLater) {
    TableFixture f;
    startFrozen(f);
    f.run(pause(f) + 0.1);
    // Left will see the sign, and a chance of 0 keeps that opponent from countering. What remains
    // is the murmur, after which the round is still running.
    TableProbe::profile(f.table()).probaCZQuandJeFaisSigne = 0;
    f.table().thaw(1);
    f.table().thaw(2);
    faceHuman(f, 1);
    lookAway(f, 3);
    partnerFacesHuman(f);
    f.setHand(0, {"105", "205", "305", "405"});
    f.setHand(2, {"107", "207", "307", "407"});
    f.tap("FaireSigne");
    EXPECT_FALSE(f.tree.paused);
    EXPECT_EQ(bubbleText(f), "Mmmhh");
    f.run(0.55);
    EXPECT_TRUE(f.tree.paused);
    EXPECT_EQ(bubbleText(f), "Double \n ZIBS !");
    EXPECT_EQ(f.data().whole("TrainingScore1"), 2);
}

// A selection shows in three places: the table's own state, the deck's selected place and the
// marker on the card. Next must clear them together, or the following tap would be taken as the
// second half of a swap.
TEST(GameTable, NextWithACardSelectedCancelsTheSelection) {
    TableFixture f;
    startFrozen(f);
    f.run(pause(f) + 0.1);
    f.tap("Sprite1/TouchButton");
    ASSERT_TRUE(f.table().selectionOpen());
    f.tap("Start Next");
    EXPECT_FALSE(f.table().selectionOpen());
    EXPECT_FALSE(f.jeu().Select.has_value());
    EXPECT_FALSE(f.node("Sprite1/TouchButton/Select")->visible());
}

// Found by playing: a tap on the middle just after Next took the card on its way out, and
// the next tap on the hand swapped with whatever card then landed there.
TEST(GameTable, AMiddleCardTakesNoTapUntilTheNewMiddleHasLanded) {
    TableFixture f;
    startFrozen(f);
    f.run(0.3);
    f.tap("Sprite17/TouchButton");
    EXPECT_FALSE(f.table().selectionOpen()) << "the first middle is still coming in";
    f.run(pause(f));
    f.tap("Start Next");
    f.run(0.2);
    // A copy, taken 0.2 s after Next. From Next on, the middle is tapped at 0.2 s and refused, the
    // hand card at 0.5 s and selected, the middle at 1.0 s and refused again, and at 2.5 s the new
    // middle has landed.
    const std::vector<std::string> before = f.jeu().cartes();
    f.tap("Sprite17/TouchButton");
    EXPECT_FALSE(f.table().selectionOpen());
    EXPECT_FALSE(f.jeu().Select.has_value());
    f.run(0.3);
    f.tap("Sprite1/TouchButton");
    ASSERT_TRUE(f.table().selectionOpen()) << "the hand card is selected, not swapped";
    f.run(0.5);
    f.tap("Sprite17/TouchButton");
    EXPECT_TRUE(f.table().selectionOpen()) << "no swap with a card still flying";
    f.run(1.5);  // out to the stock in 1 s, back in 1 s
    std::vector<std::string> now = f.jeu().cartes();
    EXPECT_EQ(now[1], before[1]);
    // Read before the tap, because the swap moves this card to place 1 of the hand.
    std::string landed = now[17];
    ASSERT_TRUE(f.tap("Sprite17/TouchButton"));
    EXPECT_EQ(f.jeu().cartes()[1], landed) << "once landed the middle swaps again";
}

// One second of five is used, and 20 / 5 = 4 gives frame 4. That the time left is also 4 is
// chance: after two seconds the frame would be 8 with 3 s left.
TEST(GameTable, TheTimerPictureCountsTwentiethsOfTheTimeUsed) {
    TableFixture f;
    startFrozen(f, 0, 6);
    f.run(pause(f) + 0.1);
    f.run(1.0);
    auto* chrono = f.as<Chrono>("Chrono");
    EXPECT_EQ(chrono->timeLeft, 4);
    EXPECT_EQ(f.as<engine::Sprite>("Chrono/ChronoImage")->frame(), 4);
    EXPECT_EQ(f.as<engine::Label>("Chrono/Node/TempsRestant")->text, "4");
}

// Pair 9 cheats only when both opponents are active, so freezing either seat 1 or seat 3 keeps the
// counter at 0. The partner is frozen in each case and does not prevent the cheating.
TEST(GameTable, CheatingPairSwapsOncePerMiddleDealAndNeverWithAFrozenOpponent) {
    struct Case {
        int frozenSeat;  // 0: none
        int expectStep;
    };
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{3, 0}}) {
        TableFixture f;
        f.open(0, 9);
        f.closeSignPopup();
        f.table().freeze(2);
        if (c.frozenSeat == 1) f.table().freeze(1);
        if (c.frozenSeat == 3) f.table().freeze(3);
        f.run(16);
        f.tap("Start Next");
        // With active players the pass has no fixed length, so this waits step by step, for at
        // most 600 x 0.05 = 30 s. The check after the loop reports a pass that never ended.
        for (int i = 0; i < 600 && startButton(f).disabled; ++i) f.run(0.05);
        ASSERT_FALSE(startButton(f).disabled);
        EXPECT_EQ(f.table().cheating().StepTriche, c.expectStep) << c.frozenSeat;
    }
}

namespace {

// Records, as it becomes ready, whether the table root had already started up.
struct OrderProbe : Bulle {
    // Static because the loader builds the node and the test holds no pointer to it. It starts as
    // true so that a probe that never became ready fails the test.
    static inline bool rootStartedFirst = true;
    void ready() override {
        Bulle::ready();
        // The root takes its deck during its own start-up, so having a deck tells that this
        // start-up has run.
        rootStartedFirst = GameTable::of(*this).hasDeck();
    }
};

}  // namespace

// The computer players begin before the pair's profile is applied: every child of the
// table is ready before the root's own start-up.
TEST(GameTable, TheChildrenAreReadyBeforeTheRootStartsUp) {
    TableFixture f;
    // Puts the probe in place of the scene's own bubble script. It must be registered before the
    // opening, which builds the nodes.
    f.game.loader().registerScript<OrderProbe>("Bulle");
    f.open(0, 5);
    EXPECT_FALSE(OrderProbe::rootStartedFirst);
    EXPECT_TRUE(f.table().hasDeck());
    EXPECT_TRUE(f.node("PopupSigne")->visible()) << "the root's start-up ran after";
}

// A table component on a screen whose root is not the table is a broken screen: it does
// not open, and the one before it stays.
TEST(GameTable, AComponentOnAnotherRootStopsItsScreenFromOpening) {
    TableFixture f;
    f.open();
    // Kept to compare by address: the table must be the very same node afterwards, not a rebuilt
    // one.
    engine::Node* table = f.tree.currentScene();
    f.game.loader().registerScript<Bulle>("Stray");
    // Ignores the requested path and builds a root without the table's script, holding one bubble
    // that looks for its table there.
    f.tree.setSceneFactory([&f](const std::string&) {
        return f.game.loader().build(nlohmann::json::parse(
            R"({"name": "SceneRoot", "children": [{"name": "Bulle", "script": "Stray"}]})"));
    });
    EXPECT_FALSE(f.tree.setScene("Scenes/Elsewhere"));
    EXPECT_EQ(f.tree.currentScene(), table);
}
