/*
 * Uses the three boosters on a running table by tapping their buttons and targets, and checks
 * stock, pause, effect and pictures. Freeze and Joker first enter a pick mode that pauses the
 * tree; the tap on a target spends the stock at once, and the effect lands only after a short
 * play-out, so the tests let time run before they look at it. Signal has no target and opens its
 * own popup. Two helpers read the art's pixels directly, to check that the frost and the ice show
 * no cut edges.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "services/App.h"
#include "support/TableFixture.h"
#include "table/rules/Cards.h"
#include "table/rules/OpponentProfile.h"

namespace {

// Renders the table as it stands and saves it under the given name; a failure is reported but does
// not stop the test.
void shoot(TableFixture& f, const std::string& name) {
    engine::Canvas canvas(zibs::appInfo());
    EXPECT_TRUE(canvas.render(f.tree.root()));
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/" + name + ".png"));
}

// Each booster starts at 2 in these tests, so 1 means one use and 0 means none left.
int stock(TableFixture& f, const char* key) {
    return f.data().whole(key);
}

TEST(BoostersOnTheTable, FreezeStopsTheSeatFifteenSecondsEvenBehindAPopup) {
    for (int seat : {1, 3}) {
        SCOPED_TRACE(seat);
        TableFixture f;
        f.openAndStart();
        f.run(0.5);
        ASSERT_TRUE(f.node("Boosters/Freeze")->visible());
        ASSERT_TRUE(f.tap("Boosters/Freeze"));
        EXPECT_TRUE(f.tree.paused);
        if (seat == 3) shoot(f, "boosters-freeze-pick");
        ASSERT_TRUE(f.tap("Boosters/Player" + std::to_string(seat)));
        // The stock drops with the tap on the seat, before the freeze itself begins.
        EXPECT_EQ(stock(f, "FreezeNumber"), 1);
        EXPECT_TRUE(f.as<engine::Button>("Boosters/Freeze")->disabled);
        // The freeze takes hold 0.9 s after the pick, so one second leaves it about 0.1 s old.
        f.run(1);
        EXPECT_FALSE(f.tree.paused);
        EXPECT_TRUE(f.table().frozen(seat));
        EXPECT_TRUE(f.node("Boosters/Freeze/Neige")->visible());
        if (seat == 3) {
            // The pile sits over the right seat, the mirror image of the left one's.
            auto p = f.table().profile().SnowPosition;
            double fx = f.node("Boosters/Freeze")->position.x;
            // The pile is a child of the button, so its position is relative. The left pile lies
            // at fx + p.x on the screen, its mirror at 1024 - fx - p.x, and taking off fx once
            // more gives this value. With fx 846 and p.x -802 it is 134.
            EXPECT_DOUBLE_EQ(f.node("Boosters/Freeze/Neige")->position.x, 1024 - p.x - 2 * fx);
            EXPECT_DOUBLE_EQ(f.node("Boosters/Freeze/Neige")->rotation,
                             -f.table().profile().SnowRotation);
            shoot(f, "boosters-freeze-seat3");
        } else {
            shoot(f, "boosters-freeze-seat1");
        }
        // The frozen seat makes no exchange; a popup pausing the table leaves the
        // freeze's 15 s running.
        auto& cards = f.jeu().cartes();
        // All hands lie in one flat row, four cards to a seat: seat 3 has entries 12 to 15. The
        // copy is compared after the wait.
        const std::vector<std::string> held(cards.begin() + 4 * seat, cards.begin() + 4 * seat + 4);
        // Holding four of a kind, it would sign in most steps: frozen, it shows nothing.
        f.table().markFour(seat == 1 ? 1 : 3);
        auto* signs =
            f.as<engine::AnimationPlayer>("Animations/SignesJoueur" + std::to_string(seat));
        ASSERT_NE(signs, nullptr);
        // Seven seconds in steps of 0.05, looking after each step, so that a brief sign cannot
        // start and end unseen.
        for (int i = 0; i < 140; ++i) {
            f.tree.advance(0.05);
            ASSERT_FALSE(signs->isPlaying()) << "a sign at " << i * 0.05 << " s";
        }
        f.tree.paused = true;
        // About 0.1 + 7 s of the freeze have passed, and 7.5 more make 14.6, just short of 15. The
        // half second that follows takes it to 15.1 and ends it, although the tree is paused all
        // the while.
        f.run(7.5);
        EXPECT_TRUE(f.table().frozen(seat));
        EXPECT_EQ(std::vector<std::string>(cards.begin() + 4 * seat, cards.begin() + 4 * seat + 4),
                  held);
        f.run(0.5);
        f.tree.paused = false;
        EXPECT_FALSE(f.table().frozen(seat));
        EXPECT_FALSE(f.node("Boosters/Freeze/Neige")->visible());
        EXPECT_FALSE(f.as<engine::Button>("Boosters/Freeze")->disabled);
    }
}

// A picture of the generated art, as RGBA, or nullptr with a failure.
SDL_Surface* picture(const std::string& texture) {
    // The caller owns the surface returned and must free it.
    SDL_Surface* loaded = IMG_Load(engine::assetPath(zibs::appInfo(), texture).c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << texture;
        return nullptr;
    }
    // RGBA32 fixes the byte order as red, green, blue, alpha on every platform, so the pixel loops
    // can read alpha at byte 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// Where a picture of the generated art has ink: its size and the corners of the box
// around every pixel that is not wholly transparent.
struct Ink {
    // The from corner is the first inked pixel and the to corner lies one past the last, so to
    // minus from is the inked size.
    engine::Vec2 size, from, to;
};

Ink inkOf(const std::string& texture) {
    SDL_Surface* pic = picture(texture);
    if (!pic) return {};
    // The box starts inside out, from at the far corner and to at zero, so the first inked pixel
    // sets both. A wholly transparent picture would keep it that way.
    Ink ink{{static_cast<double>(pic->w), static_cast<double>(pic->h)},
            {static_cast<double>(pic->w), static_cast<double>(pic->h)},
            {0, 0}};
    for (int y = 0; y < pic->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond four
        // bytes a pixel.
        const auto* row = static_cast<const Uint8*>(pic->pixels) + y * pic->pitch;
        for (int x = 0; x < pic->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            ink.from = {std::min(ink.from.x, double(x)), std::min(ink.from.y, double(y))};
            // Adding 1 takes in the pixel's far side: ink in column 3 alone gives a box from 3 to
            // 4.
            ink.to = {std::max(ink.to.x, x + 1.0), std::max(ink.to.y, y + 1.0)};
        }
    }
    SDL_FreeSurface(pic);
    return ink;
}

// The frost fades out at its edges, so no pale box shows around the frozen seat, and the
// ice and the snow over either opponent stay whole inside the window.
TEST(BoostersOnTheTable, TheFreezeShowsNoBoxAndNoCutIce) {
    SDL_Surface* frost = picture("image/Givre.png");
    // Stops the test here, since the loops below would read through a null pointer.
    ASSERT_NE(frost, nullptr);
    int opaqueEdge = 0;
    for (int y = 0; y < frost->h; ++y)
        for (int x = 0; x < frost->w; ++x) {
            // Only the outermost ring of pixels counts, and a single pixel there with any alpha at
            // all fails the check.
            bool edge = x == 0 || y == 0 || x == frost->w - 1 || y == frost->h - 1;
            const auto* row = static_cast<const Uint8*>(frost->pixels) + y * frost->pitch;
            if (edge && row[x * 4 + 3] != 0) ++opaqueEdge;
        }
    SDL_FreeSurface(frost);
    EXPECT_EQ(opaqueEdge, 0);

    // The two pairs whose snow lies closest to the edge.
    for (auto [seat, pair] : {std::pair{1, 0}, {3, 0}, {1, 1}, {3, 1}}) {
        SCOPED_TRACE("seat " + std::to_string(seat) + " pair " + std::to_string(pair));
        TableFixture f;
        // Each pair gets its own language, which also goes into the picture's name and keeps the
        // pairs' files apart. It must be set before the table opens.
        const std::string langue = pair == 0 ? "Francais" : "English";
        f.config().langue = langue;
        f.openAndStart(0, pair);
        f.run(0.5);
        ASSERT_TRUE(f.tap("Boosters/Freeze"));
        ASSERT_TRUE(f.tap("Boosters/Player" + std::to_string(seat)));
        f.run(1);
        shoot(f, "boosters-frozen-seat" + std::to_string(seat) + "-" + langue);
        for (const char* piece :
             {"Boosters/Freeze/Glace1", "Boosters/Freeze/Glace2", "Boosters/Freeze/Neige"}) {
            SCOPED_TRACE(piece);
            auto* s = f.as<engine::Sprite>(piece);
            ASSERT_TRUE(s && s->visible());
            Ink ink = inkOf(s->texture);
            engine::Vec2 at = s->offset;
            // A centred sprite is drawn around its origin, so its top left corner lies half the
            // whole picture away, transparent margin included: a picture 200 wide starts at -100.
            if (s->centered) at = at - ink.size * 0.5;
            engine::Transform t = s->globalTransform();
            // The global transform can rotate the piece, and then any corner may be the leftmost
            // or rightmost. Testing all four covers the whole box, as a rotated box reaches its
            // extremes at its corners.
            for (engine::Vec2 corner : {ink.from, ink.to, engine::Vec2{ink.from.x, ink.to.y},
                                        engine::Vec2{ink.to.x, ink.from.y}}) {
                double x = t.apply(at + corner).x;
                // Only the horizontal limits of the window, 0 to 1024, are tested.
                EXPECT_GE(x, 0);
                EXPECT_LE(x, 1024);
            }
        }
    }
}

TEST(BoostersOnTheTable, JokeringTheSelectedCardClearsTheSelection) {
    TableFixture f;
    f.openAndStart();
    f.run(0.5);
    // The card is selected first and then turned into the joker, so the table, the game state and
    // the highlight each have a selection to drop.
    ASSERT_TRUE(f.tap("Sprite1/TouchButton"));
    ASSERT_TRUE(f.table().selectionOpen());
    f.tap("Boosters/Joker");
    f.tap("Boosters/Card1");
    f.run(1.5);
    EXPECT_FALSE(f.table().selectionOpen());
    EXPECT_FALSE(f.jeu().Select.has_value());
    EXPECT_FALSE(f.node("Sprite1/TouchButton/Select")->visible());
    EXPECT_EQ(f.as<engine::Sprite>("Sprite1")->frame(), zibs::kJokerFrame);
}

TEST(BoostersOnTheTable, SignalDuringTheFreezePickOnlyLeavesIt) {
    TableFixture f;
    f.openAndStart();
    f.run(0.5);
    f.tap("Boosters/Freeze");
    f.tap("Boosters/Signal");
    EXPECT_FALSE(f.tree.paused);
    EXPECT_FALSE(f.node("Boosters/Player1")->visible());
    // The press was spent on leaving the pick mode: no signal was used, and the unfinished freeze
    // cost nothing either.
    EXPECT_EQ(stock(f, "SignalNumber"), 2);
    EXPECT_EQ(stock(f, "FreezeNumber"), 2);
}

TEST(BoostersOnTheTable, SignalRevealsTheRealSignAndDimsTheButton) {
    TableFixture f;
    f.openAndStart();
    f.run(0.5);
    ASSERT_TRUE(f.tap("Boosters/Signal"));
    EXPECT_EQ(stock(f, "SignalNumber"), 1);
    EXPECT_TRUE(f.tree.paused);
    EXPECT_TRUE(f.node("PopupSignal")->visible());
    shoot(f, "boosters-signal-ball");
    ASSERT_TRUE(f.tap("PopupSignal/Boule"));
    f.run(1.5);
    int sign = f.data().whole("SigneAdverse");
    // Signs are numbered from 1 and the profile's list from 0, so sign 1 reads the first entry.
    EXPECT_EQ(f.as<engine::Label>("PopupSignal/Column2/Grid/Label")->text,
              f.table().profile().SignalTab[static_cast<std::size_t>(sign - 1)]);
    EXPECT_TRUE(f.node("PopupSignal/Column2")->visible());
    shoot(f, "boosters-signal-reveal");
    ASSERT_TRUE(f.tap("PopupSignal/Continuer/Continuer"));
    EXPECT_FALSE(f.tree.paused);
    // The button stays off after a use although one signal is left.
    EXPECT_TRUE(f.as<engine::Button>("Boosters/Signal")->disabled);
}

TEST(BoostersOnTheTable, JokerTurnsTheCardIntoTheJokerAndLocksIt) {
    TableFixture f;
    f.openAndStart();
    f.run(0.5);
    ASSERT_TRUE(f.tap("Boosters/Joker"));
    shoot(f, "boosters-joker-pick");
    ASSERT_TRUE(f.tap("Boosters/Card2"));
    // The card is paid for at the tap and changes only after the explosion.
    EXPECT_EQ(stock(f, "JokerNumber"), 1);
    f.run(0.2);
    shoot(f, "boosters-joker-explosion");
    f.run(1.5);
    // The first four entries are the player's own hand, so Card2 is entry 2.
    EXPECT_EQ(f.jeu().cartes()[2], zibs::kJoker);
    EXPECT_TRUE(f.as<engine::Button>("Sprite2/TouchButton")->disabled);
    shoot(f, "boosters-joker-done");
    EXPECT_FALSE(f.tree.paused);
    // A second joker on the joker spends one and changes nothing.
    f.tap("Boosters/Joker");
    f.tap("Boosters/Card2");
    f.run(1.5);
    EXPECT_EQ(stock(f, "JokerNumber"), 0);
    EXPECT_EQ(f.jeu().cartes()[2], zibs::kJoker);
    // With none left the button shows 0 and ignores presses.
    EXPECT_EQ(f.as<engine::Label>("Boosters/Joker/Label")->text, "0");
    f.tap("Boosters/Joker");
    // An unpaused tree shows that the press with an empty stock did not enter the pick mode.
    EXPECT_FALSE(f.tree.paused);
}

// Taps that follow a pick while its use plays out (0.9 s for Freeze, the explosion for
// Joker) spend nothing and change nothing: one pick is one use, on the first target.
TEST(BoostersOnTheTable, APickIsOneUseOnTheFirstTarget) {
    {
        SCOPED_TRACE("Freeze");
        TableFixture f;
        f.openAndStart();
        f.run(0.5);
        ASSERT_TRUE(f.tap("Boosters/Freeze"));
        ASSERT_TRUE(f.tap("Boosters/Player1"));
        // These taps come at the same instant as the pick, and the later ones 0.1 s into the 0.9 s
        // play-out; both moments must be covered by the lock.
        f.tap("Boosters/Player1");
        f.tap("Boosters/Player3");
        f.run(0.1);
        f.tap("Boosters/Player3");
        f.tap("Boosters/Joker");
        f.tap("Boosters/Signal");
        EXPECT_EQ(stock(f, "FreezeNumber"), 1);
        EXPECT_EQ(stock(f, "SignalNumber"), 2);
        // Brings the time since the pick to 1.1 s, past the play-out, so a second freeze wrongly
        // queued for seat 3 would have had its chance to show.
        f.run(1);
        EXPECT_TRUE(f.table().frozen(1));
        EXPECT_FALSE(f.table().frozen(3));
        EXPECT_FALSE(f.tree.paused);
        EXPECT_FALSE(f.node("Boosters/Player1")->visible());
    }
    {
        SCOPED_TRACE("Joker");
        TableFixture f;
        f.openAndStart();
        f.run(0.5);
        // A copy, not a reference, because the hand itself changes below.
        const std::vector<std::string> before(f.jeu().cartes().begin(),
                                              f.jeu().cartes().begin() + 4);
        ASSERT_TRUE(f.tap("Boosters/Joker"));
        ASSERT_TRUE(f.tap("Boosters/Card1"));
        f.tap("Boosters/Card2");
        f.run(0.1);
        f.tap("Boosters/Card3");
        f.tap("Boosters/Joker");
        EXPECT_EQ(stock(f, "JokerNumber"), 1);
        f.run(1.5);
        const auto& cards = f.jeu().cartes();
        EXPECT_EQ(cards[1], zibs::kJoker);
        // Entry 1 is left out as the one card meant to change; the cards tapped too late, 2 and 3,
        // must be as dealt.
        for (std::size_t k : {0u, 2u, 3u}) EXPECT_EQ(cards[k], before[k]) << k;
        EXPECT_NE(f.as<engine::Sprite>("Sprite2")->frame(), zibs::kJokerFrame);
        EXPECT_FALSE(f.tree.paused);
        EXPECT_FALSE(f.node("Boosters/Card1")->visible());
        // The pick mode over, the next pick is a use again.
        ASSERT_TRUE(f.tap("Boosters/Joker"));
        ASSERT_TRUE(f.tap("Boosters/Card0"));
        // The count falls from 1 to 0, so the earlier lock was released once the first use had
        // ended.
        EXPECT_EQ(stock(f, "JokerNumber"), 0);
    }
}

}  // namespace
