/*
 * Plays the prepared table animations on a simulated clock and checks positions, frames, sounds
 * and button states at chosen times. Most tests build an AnimTable: a bare root gets the nodes the
 * animations refer to by name, the fragment is loaded from its scene file, and the whole is then
 * entered into a SceneTree. A test starts an animation, moves the clock with runTo or runFor, and
 * looks just before and just after the moment something should change. Timings, node names and
 * slot numbers are therefore shared between this code, the scene file and the table classes, and
 * have to change together. The last test repeats the main timings on a table opened through
 * TableFixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/SceneLoader.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/App.h"
#include "services/Audio.h"
#include "services/Services.h"
#include "support/TableFixture.h"
#include "support/TableProbe.h"
#include "support/TempDataDir.h"
#include "table/calls/ExplosionMode.h"
#include "table/cards/AnimationScripts.h"
#include "table/cards/Animations.h"
#include "table/cards/CardsDealing.h"
#include "table/cards/CardsToSide.h"
#include "table/cards/Player.h"
#include "table/cards/Sprite16.h"
#include "table/cards/Sprite17.h"
#include "table/popups/MovingButtons.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"
#include "table/round/StartNext.h"

using namespace zibs;
using engine::Vec2;

namespace {

// A table root whose start-up only finds its card places, so a test sets up only what it
// looks at.
struct BareTable : GameTable {
    // The qualified call goes straight to RoundTable's start-up, so no ready() of a class between
    // it and BareTable runs.
    void ready() override { RoundTable::ready(); }
};

// Four different frames, none of them the face-down 53, so a test can tell from Card0's frame
// which hand card is being dealt.
constexpr int kHandFrames[4] = {10, 20, 30, 40};
constexpr Vec2 kLeftCards{200, 320};
// The hand sprites stand where the screen file puts them; the deal reads them there.
constexpr std::array<Vec2, 4> kHandSlots{Vec2{742, 523}, Vec2{593, 523}, Vec2{444, 523},
                                         Vec2{295, 523}};
// The expected flights are computed from these places, while the table reads its own: the hand
// from its sprites and the left pile from the profile. Both sides use the same constants, so a
// changed place stays in step.
const DealPlaces kPlaces{kHandSlots, kLeftCards};
// Resting frames of the side arms; the middle arm rests on 0. Reaching out is the next frame, so
// the left arm goes from 4 to 5 and the right from 6 to 7.
constexpr int kLeftArmRest = 4;
constexpr int kRightArmRest = 6;

// Nine by six gives 54 frames, numbered 0 to 53, so the face-down frame 53 is the last one of the
// sheet. The arms and the other pictures get the same grid, which is enough for reading their
// frame numbers back.
engine::Sprite& addSprite(engine::Node& parent, const std::string& name, Vec2 at, int frame) {
    auto& s = parent.add<engine::Sprite>(name);
    s.position = at;
    s.hframes = 9;  // the card sheet
    s.vframes = 6;
    s.setFrame(frame);
    return s;
}

// The mark starts hidden, so a test that wants a selected card has to show
// SpriteN/TouchButton/Select itself.
void addCardButton(engine::Node& card) {
    auto& b = card.add<engine::Button>("TouchButton");
    b.add<engine::Node>("Select").hide();
}

// The few table nodes the animations touch, and the animations fragment itself.
void addTableNodes(engine::Node& root) {
    auto& scene = root.add<engine::Node>("Scene");
    auto& cards = scene.add<engine::Node>("Cards");
    // Seventeen cards for sixteen flights: the human's four flights all reuse Card0, the computer
    // players' flights use the card of their own number, and Card16 is left on the deck until it
    // goes to the stock.
    for (int k = 0; k <= 16; ++k) addSprite(cards, "Card" + std::to_string(k), kDeckCentre, 53);
    addSprite(scene, "BrasGauche", {69, 322}, kLeftArmRest);
    addSprite(scene, "BrasFace", {512, 218}, 0);
    addSprite(scene, "BrasDroite", {955, 322}, kRightArmRest);
    addSprite(scene, "ExplosionBombe2", {512, 320}, 0).hide();
    for (int i = 0; i < 4; ++i)
        addCardButton(addSprite(root, "Sprite" + std::to_string(i),
                                kHandSlots[static_cast<std::size_t>(i)], kHandFrames[i]));
    // The first slot needs the Sprite16 type: its LetsMove decides whether the cards of all four
    // slots may wander, and the tests look it up by that type.
    for (int i = kFirstSlot; i <= kLastSlot; ++i) {
        std::unique_ptr<Sprite17> s =
            i == kFirstSlot ? std::make_unique<Sprite16>() : std::make_unique<Sprite17>();
        s->setName("Sprite" + std::to_string(i));
        // Away from the middle on purpose: a test that depends on where a slot card stands has to
        // place it first.
        s->position = {100, 720};
        s->hframes = 9;
        s->vframes = 6;
        addCardButton(root.addChild(std::move(s)));
    }
    // Starts disabled, so the deal tests can see the moment it is enabled.
    root.add<engine::Button>("Start Next").disabled = true;
    auto& chrono = root.add<engine::Node>("Chrono");
    addSprite(chrono, "ChronoImage", {30, 496}, 0).scale = {0.27, 0.27};
    chrono.add<engine::Sprite>("Bombe");
    engine::SceneLoader loader{zibs::appInfo().scenes.string()};
    // Scripts have to be registered before the load, since the loader builds the nodes while
    // reading the scene; otherwise lookups such as at<Player>() would not find the types they ask
    // for.
    registerAnimationScripts(loader);
    // The computer players need a whole table; here their nodes are plain players.
    for (const char* controller : {"SignesJoueur1", "SignesJoueur2", "SignesJoueur3"})
        loader.registerScript<engine::AnimationPlayer>(controller);
    auto animations = loader.load("Table/Animations");
    // A failed load is not reported here. It shows up as the "missing Animations/..." exception of
    // the first lookup.
    if (animations) root.addChild(std::move(animations));
}

// The table is put together off the tree and then entered, as a loaded screen is.
struct AnimTable {
    // Declared before the tree, so it is created first and destroyed last; the directory outlives
    // the services installed on the tree.
    TempDataDir dir;
    engine::SceneTree tree{zibs::appInfo()};
    engine::Node* root = nullptr;

    explicit AnimTable(std::unique_ptr<engine::Node> r = std::make_unique<BareTable>()) {
        installServices(tree);
        // Comes before the nodes enter the tree, so random draws made during their start-up are
        // already covered.
        tree.random().lock(11);
        addTableNodes(*r);
        // The tree takes ownership; root is just a borrowed pointer, valid as long as the tree is.
        root = &tree.root().addChild(std::move(r));
    }

    template <class T = engine::Node>
    T& at(const std::string& path) {
        // A null result becomes an exception naming the path, so a missing node fails one test
        // with a readable message instead of being dereferenced.
        T* n = root->findAs<T>(path);
        if (!n) throw std::runtime_error("missing " + path);
        return *n;
    }
    engine::Sprite& sprite(const std::string& path) { return at<engine::Sprite>(path); }
    engine::Button& button(int index) {
        return at<engine::Button>("Sprite" + std::to_string(index) + "/TouchButton");
    }
    Player& player(int seat) { return at<Player>("Animations/Player" + std::to_string(seat)); }
    Animations& animations() { return at<Animations>("Animations"); }
    // Moves the table's clock on to time t, frame by frame.
    void runTo(double t, double dt = 0.01) {
        while (tree.time() < t - 1e-9) tree.advance(dt);
    }
    // Counts from the present clock, which also advances while the tree is paused; otherwise the
    // loop in runTo would not end. The slack of 1e-9 there absorbs rounding in the summed steps,
    // which could otherwise add a frame. A time that has already passed runs no frame.
    void runFor(double s, double dt = 0.01) { runTo(tree.time() + s, dt); }
};

// Compares each axis by itself. The tight default suits cards at rest; checks on a card in flight
// pass a wider tolerance.
void expectNear(Vec2 got, Vec2 want, double tolerance = 1e-6) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

std::unique_ptr<engine::Node> dealingTable() {
    auto t = std::make_unique<BareTable>();
    // Set before the table enters the tree, so the place is there whenever the deal asks for it.
    TableProbe::profile(*t).CardPosition = kLeftCards;
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The deal

TEST(DealAnimationFlights, EachKindOfFlightLandsOnItsPlace) {
    struct Case {
        int k;
        const char* card;
        Vec2 end;
        Vec2 scale;
        double rotation;
    };
    // The remainder of k by 4 gives the seat (0 human, 1 left, 2 opposite, 3 right) and the
    // quotient the round. Flight 13 is the left seat's card of round 3: it lands 16.5 to the right
    // of and 7 above flight 1, at (216.5, 313). The right pile starts at the mirrored place, 1024
    // - 200 = 824.
    const Case cases[] = {
        {0, "Card0", {742, 523}, {0.8, 0.8}, 0},
        {12, "Card0", {295, 523}, {0.8, 0.8}, 0},
        {1, "Card1", {200, 320}, {0.05, 0.25}, -15},
        {13, "Card13", {216.5, 313}, {0.05, 0.25}, -15},
        {2, "Card2", {524, 157}, {0.186, 0.212}, 10},
        {6, "Card6", {516, 157}, {0.186, 0.212}, 0},
        {14, "Card14", {498, 157}, {0.186, 0.212}, -10},
        {3, "Card3", {824, 320}, {0.05, 0.25}, 15},
        {7, "Card7", {817, 317.5}, {0.05, 0.25}, 15},
        // The right pile's last card goes one unit further than the left's mirror.
        {15, "Card15", {806.5, 313}, {0.05, 0.25}, 15},
    };
    for (const Case& c : cases) {
        DealFlight f = dealFlight(c.k, kPlaces);
        EXPECT_EQ(f.card, c.card) << c.k;
        expectNear(f.end, c.end);
        expectNear(f.endScale, c.scale);
        EXPECT_DOUBLE_EQ(f.endRotation, c.rotation) << c.k;
    }
}

TEST(DealAnimation, ComputerCardsStayWhereTheyLandAndTheDeckGoesToTheStock) {
    AnimTable f(dealingTable());
    f.at<CardsDealing>("Animations/CardsDealing").deal();
    // Flight k leaves at second k and takes about one second, so the sixteenth, k = 15, lands at
    // 16. The extra 0.2 lets the deck reach the stock and the player stop.
    f.runTo(16.2);
    for (int k = 1; k < 16; ++k) {
        // Multiples of four are the human's flights. They use Card0, which does not stay where it
        // lands, so there is no card left to compare.
        if (k % 4 == 0) continue;
        DealFlight want = dealFlight(k, kPlaces);
        engine::Sprite& card = f.sprite("Scene/Cards/" + want.card);
        expectNear(card.position, want.end);
        expectNear(card.scale, want.endScale);
        EXPECT_NEAR(card.rotation, want.endRotation, 1e-6) << k;
        EXPECT_EQ(card.frame(), 53) << "dealt face down";
    }
    // Card16 was never dealt and Card0 was returned to the deck after its last flight; both have
    // to end on the stock pile.
    expectNear(f.sprite("Scene/Cards/Card16").position, kStockPile);
    expectNear(f.sprite("Scene/Cards/Card0").position, kStockPile);
    EXPECT_EQ(f.sprite("Scene/Cards/Card0").zIndex, -1);
    EXPECT_FALSE(f.at<CardsDealing>("Animations/CardsDealing").isPlaying());
}

TEST(DealAnimation, HandCardsAppearOneByOneAsTheyLand) {
    AnimTable f(dealingTable());
    f.at<CardsDealing>("Animations/CardsDealing").deal();
    for (int r = 0; r < 4; ++r) {
        engine::Sprite& hand = f.sprite("Sprite" + std::to_string(r));
        engine::Sprite& card0 = f.sprite("Scene/Cards/Card0");
        // The human's card of round r is flight 4r. For r = 2 it leaves at 8 and is checked at 8.5
        // in flight, at 8.99 just before landing and at 9.05 after the hand sprite has taken its
        // place.
        f.runTo(4 * r + 0.5);
        EXPECT_FALSE(hand.visible()) << r;
        EXPECT_EQ(card0.frame(), kHandFrames[r]) << "the card flies face up";
        f.runTo(4 * r + 0.99);
        // One hundredth of a second before landing the card still has a little way to go, hence
        // the tolerance of 6 units.
        expectNear(card0.position, dealFlight(4 * r, kPlaces).end, 6);
        f.runTo(4 * r + 1.05);
        EXPECT_TRUE(hand.visible()) << r;
        for (int later = r + 1; later < 4; ++later)
            EXPECT_FALSE(f.sprite("Sprite" + std::to_string(later)).visible()) << later;
        // Card0 is back on the deck, face down, for the next card.
        expectNear(card0.position, kDeckCentre);
        EXPECT_EQ(card0.frame(), 53);
        expectNear(card0.scale, {0.4, 0.4});
        EXPECT_DOUBLE_EQ(card0.rotation, 0);
    }
}

TEST(DealAnimation, StartNextBecomesUsableAsTheLastCardLeavesNotWhenItLands) {
    AnimTable f(dealingTable());
    auto& startNext = f.at<engine::Button>("Start Next");
    f.at<CardsDealing>("Animations/CardsDealing").deal();
    // The two checks enclose second 15, when flight 15 leaves. Waiting for the landing would
    // enable the button a second later, and the second check would fail.
    f.runTo(14.95);
    EXPECT_TRUE(startNext.disabled);
    f.runTo(15.05);
    EXPECT_FALSE(startNext.disabled);
    // The sixteenth card is still on its way.
    EXPECT_LT(f.sprite("Scene/Cards/Card15").position.x, 600);
    EXPECT_TRUE(f.at<CardsDealing>("Animations/CardsDealing").isPlaying());
}

TEST(DealAnimation, EachFlightDealsWithTheCardSound) {
    AnimTable f(dealingTable());
    Audio& a = audio(*f.root);
    f.at<CardsDealing>("Animations/CardsDealing").deal();
    for (int k = 0; k < 16; ++k) {
        // A position below 0.1 shows that the sound was started again for this flight. One left
        // over from the flight before would already have been playing for about a second.
        f.runTo(k + 0.03);
        EXPECT_TRUE(a.isPlaying("Cartes")) << "flight " << k;
        EXPECT_LT(a.player("Cartes")->playbackPosition(), 0.1) << "flight " << k;
    }
}

TEST(DealAnimation, EachComputerPlayerReachesOutOnItsFirstCard) {
    struct Case {
        const char* arm;
        int flight;
        int rest;
    };
    // Flights 1, 2 and 3 are the first cards of the three computer seats. A fresh table for each
    // case lets the clock start from zero again.
    for (Case c : {Case{"Scene/BrasGauche", 1, kLeftArmRest}, Case{"Scene/BrasFace", 2, 0},
                   Case{"Scene/BrasDroite", 3, kRightArmRest}}) {
        AnimTable f(dealingTable());
        f.at<CardsDealing>("Animations/CardsDealing").deal();
        // The arm moves about 0.9 seconds into the flight, shortly before the card lands, so the
        // checks stand at 0.85 and 0.95. The later one at 16.5 shows that the following rounds do
        // not advance or reset the frame.
        f.runTo(c.flight + 0.85);
        EXPECT_EQ(f.sprite(c.arm).frame(), c.rest) << c.arm;
        f.runTo(c.flight + 0.95);
        EXPECT_EQ(f.sprite(c.arm).frame(), c.rest + 1) << c.arm;
        f.runTo(16.5);
        EXPECT_EQ(f.sprite(c.arm).frame(), c.rest + 1) << c.arm << " keeps holding its cards";
    }
}

TEST(DealAnimation, StandsStillWhileTheTableIsPaused) {
    AnimTable f(dealingTable());
    f.at<CardsDealing>("Animations/CardsDealing").deal();
    f.runTo(0.5);
    f.tree.paused = true;
    f.runFor(30);
    EXPECT_TRUE(f.at<engine::Button>("Start Next").disabled);
    f.tree.paused = false;
    // Half a second was played before the pause, so 14.6 more makes 15.1, just past the enabling
    // at 15. Had the paused 30 seconds counted, the button would have been enabled during the
    // pause.
    f.runFor(14.6);
    EXPECT_FALSE(f.at<engine::Button>("Start Next").disabled);
}

// ---------------------------------------------------------------------------------------
// Card taking

TEST(CardTaking, FliesToTheSlotAndSwapsTheFacesAtTheOneSecondMark) {
    AnimTable f;
    engine::Sprite& flying = f.sprite("Animations/TakeCard1");
    engine::Sprite& slot = f.sprite("Sprite18");
    // The arguments are the seat, the frame of the card given, the frame of the card taken and the
    // slot. The slot's sprite starts on frame 0, so the 22 seen later is put there by the take
    // itself.
    f.animations().animCards(1, 7, 22, 18);
    EXPECT_TRUE(f.button(18).disabled) << "disabled at once";
    EXPECT_EQ(f.player(1).spriteNumber, 18);
    f.runTo(0.5);
    EXPECT_TRUE(flying.visible());
    EXPECT_EQ(flying.frame(), 7) << "shows the card it gives";
    EXPECT_EQ(slot.frame(), 22) << "the slot still shows the card being taken";
    EXPECT_TRUE(f.button(18).disabled);
    f.runTo(1.0);
    expectNear(flying.position, middleSlot(18), 2.5);
    f.runTo(1.05);
    EXPECT_EQ(flying.frame(), 22) << "leaves with the card it takes";
    EXPECT_EQ(slot.frame(), 7);
    EXPECT_FALSE(f.button(18).disabled);
    f.runTo(2.05);
    EXPECT_FALSE(flying.visible());
    EXPECT_FALSE(f.player(1).isPlaying());
    // The number is cleared at the end, so an empty value means that this seat has no take under
    // way.
    EXPECT_FALSE(f.player(1).spriteNumber);
}

TEST(CardTaking, EachTakeKeepsThePreparedTracksAndDropsTheLastTakesOwn) {
    AnimTable f;
    // A reference to the seat's own animation, which later takes edit in place; the track count
    // below is thus that of the second take.
    auto& take = f.player(2).animation("PlayerTakeCard");
    ASSERT_EQ(take.tracks.size(), Animations::kPreparedTracks);
    f.animations().animCards(2, 1, 2, 16);
    f.runTo(2.1);
    // Neither 1 nor 2, the frames of the first take. A track left over from that take would write
    // one of them over the 40 during the second.
    f.sprite("Sprite16").setFrame(40);
    f.animations().animCards(2, 3, 4, 19);
    // A take adds two tracks for its slot. If those of the first take were kept, there would be
    // four more than the prepared ones.
    EXPECT_EQ(take.tracks.size(), Animations::kPreparedTracks + 2);
    f.runTo(4.2);
    EXPECT_EQ(f.sprite("Sprite16").frame(), 40) << "the first slot is left alone";
    EXPECT_EQ(f.sprite("Sprite19").frame(), 3);
}

TEST(CardTaking, WanderingCardIsTakenFromWhereItIsNow) {
    AnimTable f;
    // With this flag set the flight's key at the take mark gets the card's present position. It
    // has to be set, and the card placed, before animCards writes the key.
    f.animations().Tournis = true;
    f.sprite("Sprite17").position = {612, 251};
    f.animations().animCards(3, 1, 2, 17);
    auto& take = f.player(3).animation("PlayerTakeCard");
    int mark = take.tracks[1].keyAt(Animations::kTakeMark);
    // Has to stop the test here: a negative index cast to size_t would read far outside the keys.
    ASSERT_GE(mark, 0);
    expectNear(engine::asVec2(take.tracks[1].keys[static_cast<std::size_t>(mark)].value),
               {612, 251});

    // The counterpart without the flag: the card stands at the same odd place, yet the flight
    // still goes to the fixed place of slot 17.
    AnimTable still;
    still.sprite("Sprite17").position = {612, 251};
    still.animations().animCards(3, 1, 2, 17);
    still.runTo(1.0);
    expectNear(still.sprite("Animations/TakeCard3").position, middleSlot(17), 2.5);
}

TEST(CardTaking, TheSeatsSpeedScalesTheWholeTake) {
    struct Case {
        double speed;
        double stillHeld;  // the slot's button is still disabled
        double released;   // enabled again
        double over;       // the take has ended
    };
    // At normal speed the faces swap at 1 second and the take ends at 2, and both are divided by
    // the speed. Speed 10 gives 0.1 and 0.2, speed 0.5 gives 2 and 4; the columns lie just around
    // those times.
    for (Case c :
         {Case{10, 0.09, 0.11, 0.21}, Case{1, 0.95, 1.05, 2.05}, Case{0.5, 1.95, 2.05, 4.05}}) {
        AnimTable f;
        f.player(1).playbackSpeed = c.speed;
        f.animations().animCards(1, 5, 6, 19);
        f.runTo(c.stillHeld);
        EXPECT_TRUE(f.button(19).disabled) << c.speed;
        EXPECT_TRUE(f.player(1).isPlaying()) << c.speed;
        f.runTo(c.released);
        EXPECT_FALSE(f.button(19).disabled) << c.speed;
        f.runTo(c.over);
        EXPECT_FALSE(f.player(1).isPlaying()) << c.speed;
    }
}

TEST(CardTaking, ThreeSeatsTakeAtOnceEachOnItsOwnPlayer) {
    AnimTable f;
    f.animations().animCards(1, 1, 2, 16);
    f.animations().animCards(2, 3, 4, 17);
    f.animations().animCards(3, 5, 6, 18);
    // Just after the swap: each slot shows the card its own seat gave, and all three takes still
    // have their second half to play. A player shared between seats would have lost the earlier
    // takes.
    f.runTo(1.05);
    EXPECT_EQ(f.sprite("Sprite16").frame(), 1);
    EXPECT_EQ(f.sprite("Sprite17").frame(), 3);
    EXPECT_EQ(f.sprite("Sprite18").frame(), 5);
    for (int seat = 1; seat <= 3; ++seat) EXPECT_TRUE(f.player(seat).isPlaying()) << seat;
}

TEST(CardTaking, UnknownSeatOrSlotIsReportedAndChangesNothing) {
    AnimTable f;
    // Seat 4 has no player, and 12 in the next call lies outside the middle slots 16 to 19. Either
    // call has to return before it disables a button or starts a player.
    f.animations().animCards(4, 1, 2, 16);
    f.animations().animCards(1, 1, 2, 12);
    for (int seat = 1; seat <= 3; ++seat) EXPECT_FALSE(f.player(seat).isPlaying());
    EXPECT_FALSE(f.button(16).disabled);
}

TEST(CardTaking, TakingTheHumansSelectedCardCancelsTheSelection) {
    struct Case {
        int selected;
        bool cancelled;
    };
    // Seat 1 takes slot 18 in all three cases. Only a selection on that very card is cancelled;
    // one on another middle card (17) or on a hand card (2) stays.
    for (Case c : {Case{18, true}, Case{17, false}, Case{2, false}}) {
        auto bare = std::make_unique<BareTable>();
        // Taken before the pointer is moved into the AnimTable. Moving a unique_ptr leaves the
        // object where it is, so the reference stays good.
        BareTable& table = *bare;
        TableProbe::useDeck(table, table.add<Jeu>());
        AnimTable f(std::move(bare));
        // Puts the three parts of a selection in place by hand: the open state, the chosen number
        // and the visible mark. The checks below want them to change together or not at all.
        table.openSelection();
        table.deck().Select = c.selected;
        f.at("Sprite" + std::to_string(c.selected) + "/TouchButton/Select").show();
        f.animations().animCards(1, 7, 22, 18);
        EXPECT_EQ(table.selectionOpen(), !c.cancelled) << c.selected;
        EXPECT_EQ(table.deck().Select.has_value(), !c.cancelled) << c.selected;
        EXPECT_EQ(f.at("Sprite" + std::to_string(c.selected) + "/TouchButton/Select").visible(),
                  !c.cancelled)
            << c.selected;
    }
}

// ---------------------------------------------------------------------------------------
// The middle going out and coming in, and the wandering

TEST(MiddleAnimation, GoesToTheStockFromWhereverItStands) {
    AnimTable f;
    const Vec2 from[4] = {{200, 210}, {800, 400}, {500, 300}, {690, 340}};
    for (int i = 0; i < 4; ++i) f.sprite("Sprite" + std::to_string(16 + i)).position = from[i];
    std::string ended;
    f.at<CardsToSide>("Animations/CardsToSide").finished.connect([&](const std::string& n) {
        ended = n;
    });
    f.at<CardsToSide>("Animations/CardsToSide").ToSide();
    // The way out has two stages: the four cards first gather on the place of slot 16, then travel
    // to the stock as one pile. At 0.4 they are gathered and have not left yet.
    f.runTo(0.4);
    for (int i = 16; i <= 19; ++i)
        expectNear(f.sprite("Sprite" + std::to_string(i)).position, middleSlot(16), 1e-3);
    f.runTo(1.05);
    for (int i = 16; i <= 19; ++i)
        expectNear(f.sprite("Sprite" + std::to_string(i)).position, kStockPile);
    EXPECT_EQ(ended, "ToSide");
}

TEST(MiddleAnimation, ComesInFromTheStockToItsSlotsAndThenStartsWandering) {
    AnimTable f;
    auto& first = f.at<Sprite16>("Sprite16");
    for (int i = 16; i <= 19; ++i) f.at<Sprite17>("Sprite" + std::to_string(i)).Tournis = true;
    auto& toMiddle = f.at<engine::AnimationPlayer>("Animations/CardsToMiddle");
    std::vector<Vec2> landed;
    // Positions are recorded in the handler because wandering begins as soon as the animation
    // ends; by 1.05 the cards may already have left their slots.
    toMiddle.finished.connect([&](const std::string&) {
        for (int i = 16; i <= 19; ++i)
            landed.push_back(f.sprite("Sprite" + std::to_string(i)).position);
    });
    // The animation is stored as running from the slots to the stock, so coming in is the same one
    // reversed. Its first pose applies at once: the cards are on the stock before a frame has run.
    toMiddle.playBackwards("ToMiddle");
    for (int i = 16; i <= 19; ++i)
        expectNear(f.sprite("Sprite" + std::to_string(i)).position, kStockPile);
    f.runTo(0.5);
    EXPECT_FALSE(first.LetsMove) << "the cards rest while they come in";
    f.runTo(1.05);
    ASSERT_EQ(landed.size(), 4u);
    for (int i = 16; i <= 19; ++i)
        expectNear(landed[static_cast<std::size_t>(i - 16)], middleSlot(i));
    EXPECT_TRUE(first.LetsMove);
    f.runFor(0.5);
    EXPECT_NE(f.sprite("Sprite18").position, middleSlot(18));
}

TEST(Wandering, TargetsAreWholePointsOfTheTableArea) {
    AnimTable f;
    auto& card = f.at<Sprite17>("Sprite19");
    double minX = 1e9, maxX = 0, minY = 1e9, maxY = 0;
    // There are 654 possible x values (185 to 838) and 200 possible y values (205 to 404). The
    // exact comparisons below need enough draws to hit both ends of each range.
    for (int i = 0; i < 4000; ++i) {
        card.drawTarget();
        EXPECT_EQ(card.target.x, std::floor(card.target.x));
        EXPECT_EQ(card.target.y, std::floor(card.target.y));
        minX = std::min(minX, card.target.x);
        maxX = std::max(maxX, card.target.x);
        minY = std::min(minY, card.target.y);
        maxY = std::max(maxY, card.target.y);
    }
    EXPECT_EQ(minX, 185);
    EXPECT_EQ(maxX, 838);
    EXPECT_EQ(minY, 205);
    EXPECT_EQ(maxY, 404);
}

TEST(Wandering, MovesAtTwoHundredUnitsASecondAndNeverPastItsTarget) {
    AnimTable f;
    auto& first = f.at<Sprite16>("Sprite16");
    auto& card = f.at<Sprite17>("Sprite17");
    card.Tournis = true;
    first.LetsMove = true;
    card.position = {300, 300};
    card.target = {700, 300};
    // Half a second at 200 units a second is 100 units, from 300 to 400. The frame of 0.05 makes
    // one step 10 units, which the following checks rely on.
    f.runFor(0.5, 0.05);
    expectNear(card.position, {400, 300}, 1e-6);
    // Three units away while a step is ten: without a stop at the target the card would end at
    // 410.
    card.target = {403, 300};
    f.runFor(0.05, 0.05);
    EXPECT_EQ(card.position, (Vec2{403, 300})) << "stops on the target";
    // Arriving and leaving take separate frames: in this one the card just draws a new target and
    // stands still, and the next frame moves it the full 10 units.
    f.runFor(0.05, 0.05);
    EXPECT_EQ(card.position, (Vec2{403, 300})) << "draws its next target";
    EXPECT_NE(card.target, (Vec2{403, 300}));
    EXPECT_GE(card.target.x, Sprite17::kMinX);
    EXPECT_LE(card.target.y, Sprite17::kMaxY);
    Vec2 before = card.position;
    f.runFor(0.05, 0.05);
    EXPECT_NEAR((card.position - before).length(), 10, 1e-6);
}

TEST(Wandering, OnlyInTheMovingCardsVariantAndOnlyWhileTheMiddleMayMove) {
    struct Case {
        bool tournis;
        bool letsMove;
        bool paused;
        bool moves;
    };
    // One case with everything allowed, then three with a single condition turned against it, so a
    // failure points to the condition that is not respected.
    for (Case c : {Case{true, true, false, true}, Case{false, true, false, false},
                   Case{true, false, false, false}, Case{true, true, true, false}}) {
        AnimTable f;
        f.at<Sprite16>("Sprite16").LetsMove = c.letsMove;
        f.tree.paused = c.paused;
        for (int i = 16; i <= 19; ++i) {
            auto& card = f.at<Sprite17>("Sprite" + std::to_string(i));
            card.Tournis = c.tournis;
            // The slot cards start elsewhere, so they are put on their places first; the check
            // then compares exactly against the same place.
            card.position = middleSlot(i);
        }
        f.runFor(0.5);
        for (int i = 16; i <= 19; ++i)
            EXPECT_EQ(f.sprite("Sprite" + std::to_string(i)).position != middleSlot(i), c.moves)
                << i << " tournis " << c.tournis << " letsMove " << c.letsMove;
    }
}

// ---------------------------------------------------------------------------------------
// The bomb, the announcement and the pulses

TEST(ExplosionCue, SoundsWhenTheExplosionAppears) {
    AnimTable f;
    Audio& a = audio(*f.root);
    auto& bomb = f.at("Scene/ExplosionBombe2");
    bomb.show();
    EXPECT_TRUE(a.isPlaying("Explosion"));
    // Silenced by hand, so that a sound heard after hide() or after the animation could only have
    // been started anew.
    a.player("Explosion")->stop();
    bomb.hide();
    EXPECT_FALSE(a.isPlaying("Explosion")) << "only its appearing sounds";
    f.at<ExplosionMode>("Animations/ExplosionMode").play("ExplosionMode");
    EXPECT_TRUE(bomb.visible());
    EXPECT_TRUE(a.isPlaying("Explosion"));
    EXPECT_FALSE(f.at("Chrono/Bombe").visible()) << "the bomb picture gives way to the blast";
    f.runTo(1.2);
    EXPECT_TRUE(bomb.visible()) << "its end changes nothing";
}

TEST(AnnouncementAnimation, GrowsInAndFadesOutWhilePausedWhenPlayedBackwards) {
    AnimTable f;
    auto& words = f.at("Animations/Annonces/Zibs");
    EXPECT_EQ(words.modulate.a, 0) << "nothing shows before a call";
    f.tree.paused = true;
    auto& annonces = f.at<engine::AnimationPlayer>("Animations/Annonces");
    // Stored as the fade-out in reverse, so played backwards the words begin small and
    // transparent, reach full opacity (255) by 0.6 and end larger and transparent again. The tree
    // is paused, so this also needs the player to run during a pause.
    annonces.playBackwards("ZIBS");
    EXPECT_EQ(words.modulate.a, 0);
    EXPECT_LT(words.scale.x, 0.5) << "it starts small";
    f.runFor(0.6);
    EXPECT_EQ(words.modulate.a, 255);
    EXPECT_NEAR(words.scale.x, 1, 0.2);
    f.runFor(1.1);
    EXPECT_FALSE(annonces.isPlaying());
    EXPECT_EQ(words.modulate.a, 0) << "it ends faded out";
    EXPECT_GT(words.scale.x, 1.2) << "and grown";
}

TEST(ButtonPulses, TheLastPulsePlayedLoopsUntilStoppedEvenWhilePaused) {
    AnimTable f;
    auto& popup = f.root->add<engine::Node>("Popup");
    // The names have to form Popup/Control/Continuer2, the path by which the pulse finds its
    // button; under another name the pulse would skip it and the scale would stay at 1.
    auto& continuer = popup.add<engine::Node>("Control").add<engine::Button>("Continuer2");
    auto& pulses = f.at<MovingButtons>("Animations/MovingButtons");
    f.tree.paused = true;
    pulses.play("MovingButtonSigne");  // Its targets are not on this table: skipped.
    f.runFor(1.5);
    EXPECT_EQ(pulses.currentAnimation(), "MovingButtonSigne");
    EXPECT_TRUE(pulses.isPlaying());
    pulses.play("PopUpButton");
    double biggest = 0;
    // Advances 3.5 seconds frame by frame to catch the peak of the pulse, which a single look at
    // the end could miss, and to show that the loop does not stop in between.
    for (int i = 0; i < 350; ++i) {
        f.tree.advance(0.01);
        biggest = std::max(biggest, continuer.scale.x);
        EXPECT_TRUE(pulses.isPlaying()) << i;
    }
    EXPECT_EQ(pulses.currentAnimation(), "PopUpButton");
    EXPECT_GT(biggest, 1.03);
    pulses.stop(true);
    f.runFor(2);
    EXPECT_FALSE(pulses.isPlaying());
}

TEST(PreparedAnimations, EveryNamedAnimationIsThereWithTheRightPauseMode) {
    AnimTable f;
    struct Case {
        const char* player;
        const char* animation;
        engine::PauseMode pause;
    };
    using engine::PauseMode;
    // Process keeps a player running while the tree is paused, Inherit lets it stop with the
    // table. Shake and Shake2 hold an animation of the same name and differ here in just that.
    const Case cases[] = {
        {"Annonces", "ZIBS", PauseMode::Process},
        {"CardsToMiddle", "ToMiddle", PauseMode::Inherit},
        {"MovingButtons", "MovingButtonScore", PauseMode::Process},
        {"MovingButtons", "MovingButtonMenu", PauseMode::Process},
        {"MovingButtons", "MovingButtonSigne", PauseMode::Process},
        {"MovingButtons", "PopUpButton", PauseMode::Process},
        {"ExplosionMode", "ExplosionMode", PauseMode::Inherit},
        {"PushButtons", "PushButtonStart", PauseMode::Inherit},
        {"PushButtons", "PushButtonZibs", PauseMode::Inherit},
        {"PushButtons", "PushButtonDZ", PauseMode::Inherit},
        {"PushButtons", "PushButtonCZ", PauseMode::Inherit},
        {"PushButtons", "PushButtonSigne", PauseMode::Inherit},
        {"PushButtons", "PushButtonMenu", PauseMode::Inherit},
        {"Shake", "Shake", PauseMode::Inherit},
        {"Shake2", "Shake", PauseMode::Process},
        {"TimerAnimation", "CountDown", PauseMode::Inherit},
        {"Triche", "Triche", PauseMode::Inherit},
        {"Player1", "PlayerTakeCard", PauseMode::Inherit},
        {"Player2", "PlayerTakeCard", PauseMode::Inherit},
        {"Player3", "PlayerTakeCard", PauseMode::Inherit},
    };
    for (const Case& c : cases) {
        auto& p = f.at<engine::AnimationPlayer>(std::string("Animations/") + c.player);
        EXPECT_TRUE(p.has(c.animation)) << c.player << " " << c.animation;
        EXPECT_EQ(p.pauseMode, c.pause) << c.player;
    }
    EXPECT_GE(
        f.at<engine::AnimationPlayer>("Animations/TimerAnimation").animation("CountDown").length,
        20);
    // The star flight comes from its own file and runs while paused.
    ASSERT_TRUE(engine::SceneLoader(zibs::appInfo().scenes.string()).hasScene("Table/Etoile"));
    EXPECT_EQ(f.at("Animations/Etoile").pauseMode, engine::PauseMode::Process);
}

TEST(PreparedAnimations, StartNextStaysSquashedAfterItsPush) {
    AnimTable f;
    auto& start = f.at<engine::Button>("Start Next");
    f.at<engine::AnimationPlayer>("Animations/PushButtons").play("PushButtonStart");
    f.runTo(0.3);
    // The push leaves the button at 0.95 of its height instead of returning it to 1, so whoever
    // needs the full size again has to set it.
    expectNear(start.scale, {1, 0.95});
    f.at<engine::AnimationPlayer>("Animations/Shake").play("Shake");
    // Looks in the middle of the shake, so that the return to (0, 0) below cannot pass merely
    // because nothing moved.
    f.runFor(0.1);
    EXPECT_NE(f.at("Scene").position, (Vec2{0, 0}));
    f.runFor(0.3);
    EXPECT_EQ(f.at("Scene").position, (Vec2{0, 0})) << "the table comes back to rest";
}

// ---------------------------------------------------------------------------------------
// Through the real table

TEST(TableAnimations, TheRealTableDealsAndTakesWithTheseAnimations) {
    TableFixture t;
    t.open(0, 12);
    t.closeSignPopup();
    GameTable& table = t.table();
    ASSERT_NE(table.findAs<Animations>("Animations"), nullptr);
    ASSERT_NE(table.findAs<Sprite16>("Sprite16"), nullptr);
    for (int seat = 1; seat <= 3; ++seat)
        ASSERT_NE(t.as<Player>("Animations/Player" + std::to_string(seat)), nullptr) << seat;
    // Pair 12's opponents take ten times as fast; the partner keeps its own pace.
    EXPECT_DOUBLE_EQ(t.as<Player>("Animations/Player1")->playbackSpeed, 10);
    EXPECT_DOUBLE_EQ(t.as<Player>("Animations/Player2")->playbackSpeed, 1);
    EXPECT_DOUBLE_EQ(t.as<Player>("Animations/Player3")->playbackSpeed, 10);
    auto& start = *table.nodes().startNext;
    // 14.9 and then 0.2 more enclose second 15, the same moment as on the bare table; one more
    // second brings the deal past its last landing.
    t.run(14.9);
    EXPECT_TRUE(start.disabled);
    t.run(0.2);
    EXPECT_FALSE(start.disabled);
    t.run(1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(t.node("Sprite" + std::to_string(i))->visible()) << i;
    // Seat 2 plays at speed 1, so its swap comes after one second and 1.1 is enough to see the
    // slot released with the given frame 1. Seats 1 and 3 would already swap after 0.1.
    table.findAs<Animations>("Animations")->animCards(2, 1, 2, 17);
    EXPECT_TRUE(table.cardButton(17).disabled);
    t.run(1.1);
    EXPECT_FALSE(table.cardButton(17).disabled);
    EXPECT_EQ(t.as<engine::Sprite>("Sprite17")->frame(), 1);
}
