/*
 * Plays the tutorial screen from the outside: a fixture opens it or jumps to a step, cards and
 * head positions are written straight into the table, a button is tapped or a call bubble started,
 * and time is run by hand. What counts afterwards is the hint on show, the step reached and
 * whether the screen has been left. A call changes the step only after a wait, so the lengths of
 * the runs matter as much as their order. The last tests measure and time the hint and the praise
 * banner.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/AnimationPlayer.h"
#include "engine/Control.h"
#include "engine/Sprite.h"
#include "services/Progress.h"
#include "support/TutorialFixture.h"
#include "tutorial/Bulle.h"
#include "tutorial/Button.h"

using namespace zibs;

namespace {

// The opponents keep their heads away and the partner faces the human.
void heads(TutorialFixture& f, int left, int right, int partner) {
    // Left is seat 1, right is seat 3 and the partner is seat 2, which is not the order of the
    // seats.
    f.as<engine::Sprite>("Scene/Player1/Head")->setFrame(left);
    f.as<engine::Sprite>("Scene/Player3/Head")->setFrame(right);
    f.as<engine::Sprite>("Scene/Player2/Head")->setFrame(partner);
}

void startRound(TutorialFixture& f) {
    f.tap("Start Next");
    // A fatal check in a helper only leaves the helper; the calling test carries on.
    ASSERT_TRUE(f.waitForNext());
}

}  // namespace

TEST(TutorialHints, FirstLessonRefusesAWrongNextAndTheTimerOnlyHints) {
    TutorialFixture f;
    f.open();
    f.readToEnd();
    f.dealt();
    startRound(f);
    // A copy taken before the refused press, so the later comparisons are with the old card and
    // not with the table itself.
    const std::string middle = f.jeu().cartes()[16];
    // One seven in the hand: refused, nothing changes.
    f.tap("Start Next");
    EXPECT_EQ(f.hint(), f.textOf("TutoMiniPop1"));
    // The press in startRound already counted as 1. A refused press must not count, or the lesson
    // would go on to ask for the next number of sevens.
    EXPECT_EQ(f.as<tuto::Button>("Start Next")->compt, 1);
    EXPECT_EQ(f.jeu().cartes()[16], middle);
    // The timer runs out: a hint, the middle stays and the count stops at 0.
    f.run(21);
    EXPECT_EQ(f.hint(), f.textOf("TutoMiniPop2"));
    EXPECT_EQ(f.jeu().cartes()[16], middle);
    EXPECT_EQ(f.text("Chrono/ChronoImage/TempsRestant"), "0");
    EXPECT_EQ(f.step(), 2);
}

TEST(TutorialHints, MenuButtonRereadsTheLessonAndItsLastPageOnlyCloses) {
    TutorialFixture f;
    f.open();
    f.readToEnd();
    f.tap("MenuButton");
    EXPECT_TRUE(f.tree.paused);
    EXPECT_EQ(f.popup().i, 0);
    EXPECT_EQ(f.text("PopupTuto/Header/Label"), f.textOf("TutoHeader1"));
    f.tap("PopupTuto/Droite");
    EXPECT_TRUE(f.shown("PopupTuto/Gauche"));
    f.tap("PopupTuto/Gauche");
    EXPECT_EQ(f.popup().i, 0);
    EXPECT_FALSE(f.shown("PopupTuto/Gauche"));
    f.readToEnd();
    EXPECT_FALSE(f.tree.paused);
    // Rereading must not advance the lesson: the step is still the one the first reading led to.
    EXPECT_EQ(f.step(), 2);
}

TEST(TutorialHints, SignLessonAnswersByWhoIsLooking) {
    struct Case {
        int left, right, partner;
        bool breakFour;
        std::string hint;
        int stepAfter;
    };
    // In these rows an opponent's head on frame 0 has caught the sign, and this is decided before
    // the partner's is looked at. The partner sees it only on frame 1. He then calls, and the call
    // leads to step 5 only if the hand holds four of a kind.
    const Case cases[] = {
        {0, 2, 1, false, "TutoMiniPop3",
         4},  // an opponent catches it, even with the partner facing
        {2, 0, 0, false, "TutoMiniPop3", 4},
        {1, 2, 0, false, "", 4},             // nobody sees it
        {1, 2, 1, true, "TutoMiniPop1", 4},  // the partner calls on a broken four
        {2, 1, 1, false, "", 5},
    };
    for (const Case& c : cases) {
        TutorialFixture f;
        f.jumpTo(4);
        // The last two digits are the rank, so 410 in place of 407 leaves three sevens and a ten.
        const char* hand[] = {"107", "207", "307", c.breakFour ? "410" : "407"};
        for (int i = 0; i < 4; ++i) f.jeu().cartes()[static_cast<std::size_t>(i)] = hand[i];
        heads(f, c.left, c.right, c.partner);
        f.tap("FaireSigne");
        // The hint is read 2.05 s after the tap and the step at 2.15 s, when the wait after a call
        // is over.
        f.run(2.05);
        EXPECT_EQ(f.hint(), c.hint.empty() ? "" : f.textOf(c.hint))
            << c.left << c.right << c.partner;
        f.run(0.1);
        EXPECT_EQ(f.step(), c.stepAfter) << c.left << c.right << c.partner;
    }
}

TEST(TutorialHints, PartnerLessonCallsAndTheirHints) {
    struct Case {
        const char* button;
        bool partnerFlag, humanFour;
        std::string hint;
        int stepAfter;
    };
    const Case cases[] = {
        {"Zib's", false, false, "TutoMiniPop7", 7},
        {"Zib's", true, false, "", 8},
        {"Double Zib's", true, false, "TutoMiniPop4", 7},
        {"Double Zib's", false, false, "TutoMiniPop5", 7},
        {"Double Zib's", false, true, "TutoMiniPop6", 7},
        {"Double Zib's", true, true, "", 8},
    };
    for (const Case& c : cases) {
        TutorialFixture f;
        f.jumpTo(7);
        startRound(f);
        // Sets directly whether seat 2 holds a four, without dealing him one.
        f.table().markFour(2, c.partnerFlag);
        // Four copies of one card do as a four, since only the rank has to agree.
        if (c.humanFour)
            for (int i = 0; i < 4; ++i) f.jeu().cartes()[static_cast<std::size_t>(i)] = "108";
        f.tap(c.button);
        EXPECT_EQ(f.hint(), c.hint.empty() ? "" : f.textOf(c.hint)) << c.button;
        if (c.hint.empty()) {
            EXPECT_TRUE(f.shown("PopupTuto3")) << "well done";
        }
        // Long enough for the wait after the call, so a step still at 7 means a refusal and not a
        // change yet to come.
        f.run(2.1);
        EXPECT_EQ(f.step(), c.stepAfter) << c.button;
    }
}

TEST(TutorialHints, OpponentsCatchingThePartnerGetTheLongHint) {
    TutorialFixture f;
    f.jumpTo(7);
    // The bubble is started directly, as if seat 1 had called, so no cards need arranging.
    f.as<tuto::Bulle>("Bulle")->bulle(1, BubbleKind::CZ, true, true);
    EXPECT_EQ(f.hint(), f.textOf("TutoMiniPop8"));
    // The hint plays at half speed to stay readable for longer, and the step waits with it: still
    // 7 after 2.5 s and 8 by 3.6 s, where other calls are done by 2.1 s.
    EXPECT_DOUBLE_EQ(f.as<engine::AnimationPlayer>("Animations/Pop")->playbackSpeed, 0.5);
    f.run(2.5);
    EXPECT_EQ(f.step(), 7);
    f.run(1.1);
    ASSERT_EQ(f.step(), 8);
    // The speed has to go back to 1, or every later popup on this player would run slow too.
    EXPECT_DOUBLE_EQ(f.as<engine::AnimationPlayer>("Animations/Pop")->playbackSpeed, 1);
}

TEST(TutorialHints, AnOpponentsCallEndsTheLessonNamingTheirSign) {
    TutorialFixture f;
    f.jumpTo(7);
    // Sign 3 goes by the key PopupSigneLabel2, which the closing text of step 13 must contain.
    Progress(f.data()).setOpponentsSign(3);
    f.as<tuto::Bulle>("Bulle")->bulle(3, BubbleKind::Z, true, true);
    EXPECT_TRUE(f.shown("Bulle"));
    f.run(2.1);
    ASSERT_EQ(f.step(), 13);
    EXPECT_NE(f.popup().lastText.find(f.textOf("PopupSigneLabel2")), std::string::npos);
    // Step 13 is an ending, so its last page leads to the main menu and not back to the table.
    f.readToEnd();
    f.run(0.1);
    EXPECT_TRUE(f.onMainMenu());
}

TEST(TutorialHints, LastLessonTimerPressesNextAndLevelTextPagesBack) {
    TutorialFixture f;
    f.open();
    f.readToEnd();
    // Jumps to the level choice by setting the step and opening the popup by hand; reading on from
    // there gives step 10.
    f.table().TutoStep = 9;
    f.popup().pop();
    f.tap("PopupTuto/Difficile");
    EXPECT_EQ(f.popup().level, 2);
    const std::string first = f.text("PopupTuto/Texte");
    f.tap("PopupTuto/Droite");
    f.tap("PopupTuto/Gauche");
    EXPECT_EQ(f.text("PopupTuto/Texte"), first);
    f.readToEnd();
    ASSERT_EQ(f.step(), 10);
    f.dealt();
    startRound(f);
    auto* next = f.as<tuto::Button>("Start Next");
    const int before = next->compt;
    f.run(20.1, 0.1);
    // Here the timer presses Next by itself, and just once, whereas in the first lesson it only
    // gives a hint.
    EXPECT_EQ(next->compt, before + 1);
}

TEST(TutorialHints, TwoCallsInOneWaitChangeTheLessonOnce) {
    TutorialFixture f;
    f.jumpTo(10);
    startRound(f);
    auto* bulle = f.as<tuto::Bulle>("Bulle");
    // A wrong CZ by the human leads from 10 to 12. The opponent's Z one second later would lead to
    // 13 if it were judged from step 10.
    bulle->bulle(0, BubbleKind::CZ, false, false);
    f.run(1);
    bulle->bulle(1, BubbleKind::Z, true, true);
    f.run(1.1);
    ASSERT_EQ(f.step(), 12);
    // The first call ends by 2.1 s. This run reaches 3.6 s, which is 2.6 s after the second call,
    // so that one has ended too and found step 12, where no call leads on.
    f.run(1.5);
    EXPECT_EQ(f.step(), 12) << "the second call ends while the final lesson is read";
}

TEST(TutorialHints, QuitAndBackButtonLeaveForTheMainMenu) {
    for (const char* way : {"PopupTuto/Quitter", "BackButton"}) {
        TutorialFixture f;
        f.open();
        // Quitter belongs to the open popup, while the back button is tried once the lesson has
        // been read and closed.
        if (std::string(way) == "BackButton") f.readToEnd();
        const int sign = Progress(f.data()).opponentsSign();
        f.tap(way);
        f.run(0.1);
        EXPECT_TRUE(f.onMainMenu()) << way;
        EXPECT_FALSE(f.tree.paused) << way;
        // Leaving must not draw a new sign for the opponents.
        EXPECT_EQ(Progress(f.data()).opponentsSign(), sign);
    }
}

TEST(TutorialHints, SignLessonKeepsNextAndTheTimerStillThroughPasses) {
    TutorialFixture f;
    f.jumpTo(4);
    f.table().middleFlight().land();
    const std::string before = f.jeu().cartes()[1];
    // Exchanges place 1 of the human's hand with place 17 in the middle.
    f.swap(1, 17);
    ASSERT_NE(f.jeu().cartes()[1], before) << "the swap runs a computer pass";
    f.run(5);
    // The swap sets a computer pass going, but at this step that must not count as a request for
    // new middle cards.
    EXPECT_EQ(f.table().passesAsked(), 0);
    EXPECT_TRUE(f.as<engine::Button>("Start Next")->disabled);
    EXPECT_FALSE(f.shown("Chrono/ChronoImage/TempsRestant"));
    // With the 5 s before it this makes 30 s, well past the 20 s or so after which the other
    // lessons' timer runs out.
    f.run(25);
    EXPECT_EQ(f.hint(), "") << "no timer runs out at this step";
    EXPECT_EQ(f.step(), 4);
}

TEST(TutorialHints, RightCounterCallDrawsTheirSignInMemoryOnly) {
    TutorialFixture f;
    f.jumpTo(10);
    f.tap("Start Next");
    // Places 4 to 7 are seat 1's hand; four fives there make the counter call right, and so lead
    // to step 11.
    for (int i = 4; i < 8; ++i) f.jeu().cartes()[static_cast<std::size_t>(i)] = "105";
    // Saving first puts a file on disk to compare with.
    f.data().saveData();
    const auto saved = [&f] {
        std::ifstream in(f.dir.root() / "Plimo" / "Zibs" / "save.dat");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = saved();
    // Two failed reads would both be empty and compare equal, so an empty file has to stop the
    // test.
    ASSERT_FALSE(before.empty());
    f.tap("Contre Zib's");
    EXPECT_EQ(saved(), before) << "nothing on this screen saves the new sign";
    f.run(2.1);
    EXPECT_EQ(f.step(), 11);
}

namespace {

struct Box {
    double x0, y0, x1, y1;
    // The comparisons are strict, so boxes that only share an edge do not meet: one ending at x =
    // 10 and one starting there are clear of each other.
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// A popup at its largest: the pop animation overshoots its size by 5 %.
Box popupBox(TutorialFixture& f, const std::string& path) {
    auto* c = f.as<engine::Control>(path);
    // Only the far edges grow, as the box is anchored at its top left corner: a width of 200
    // reaches 210.
    return {c->position.x, c->position.y, c->position.x + c->size.x * 1.05,
            c->position.y + c->size.y * 1.05};
}

// A card where it lies, its frame size read from the card sheet's picture header.
Box cardBox(TutorialFixture& f, const std::string& path) {
    auto* s = f.as<engine::Sprite>(path);
    std::ifstream png(std::string(ZIBS_ASSET_DIR "/") + s->texture, std::ios::binary);
    // 24 bytes are enough: in a PNG the width stands at byte 16 and the height at byte 20, each
    // four bytes long.
    unsigned char h[24] = {};
    png.read(reinterpret_cast<char*>(h), sizeof h);
    auto word = [&](int at) {
        // PNG stores the highest byte first, so 00 00 04 00 reads as 1024. Returning a double
        // keeps the divisions below from rounding down.
        return double(h[at] << 24 | h[at + 1] << 16 | h[at + 2] << 8 | h[at + 3]);
    };
    // Half the width of one frame, because the position is the card's centre. A sheet 1300 wide
    // with 13 columns at scale 0.5 gives 100, then 50, then 25 to either side.
    const double w = word(16) / s->hframes * s->scale.x / 2;
    const double t = word(20) / s->vframes * s->scale.y / 2;
    return {s->position.x - w, s->position.y - t, s->position.x + w, s->position.y + t};
}

}  // namespace

TEST(TutorialHints, HintAndBannerStayClearOfTheCardsAndOfEachOther) {
    TutorialFixture f;
    f.open();
    f.readToEnd();
    f.dealt();
    startRound(f);
    const Box hint = popupBox(f, "PopupTuto2"), banner = popupBox(f, "PopupTuto3");
    EXPECT_FALSE(hint.meets(banner));
    // The human's hand and the middle, the cards the player has to see while a hint is up.
    for (int i : {0, 1, 2, 3, 16, 17, 18, 19}) {
        const std::string card = "Sprite" + std::to_string(i);
        // Staying clear of a hidden card would prove nothing.
        ASSERT_TRUE(f.shown(card)) << card;
        EXPECT_FALSE(hint.meets(cardBox(f, card))) << card;
        EXPECT_FALSE(banner.meets(cardBox(f, card))) << card;
    }
}

// Both share one player, so the newer one cuts the older short before its end hides it.
TEST(TutorialHints, HintAndBannerNeverShowTogetherAndEachEndsInTime) {
    TutorialFixture f;
    f.open();
    f.readToEnd();
    f.dealt();
    f.table().hint("TutoMiniPop2");
    f.run(1);
    f.table().wellDone();
    f.run(0.1);
    EXPECT_FALSE(f.shown("PopupTuto2"));
    EXPECT_TRUE(f.shown("PopupTuto3"));
    f.table().hint("TutoMiniPop1");
    f.run(0.1);
    EXPECT_FALSE(f.shown("PopupTuto3"));
    // By now the newest one must have hidden itself, and the banner it cut short must not have
    // come back.
    f.run(4);
    EXPECT_FALSE(f.shown("PopupTuto2"));
    EXPECT_FALSE(f.shown("PopupTuto3"));
}
