/*
 * Sets up the tutorial table and runs its exchange passes. ready() finds the nodes, attaches the
 * deck and the card buttons, then calls TutoGame(), which either deals the step's deck or starts a
 * pass. Components reach the table through of() and share its TutoStep: they change it with
 * setStep() and show the lesson with openStep(), which pauses the tree. A pass holds Next and the
 * clock still from its start and releases them at its end, except in step 4.
 */
#include "tutorial/GameTable.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/Services.h"
#include "table/calls/Calls.h"
#include "table/cards/CardsDealing.h"
#include "table/cards/TableCards.h"
#include "table/round/ExchangePass.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"
#include "tutorial/Audio.h"
#include "tutorial/Bulle.h"
#include "tutorial/Button.h"
#include "tutorial/Chrono.h"
#include "tutorial/PopupSigne.h"
#include "tutorial/PopupTuto.h"
#include "tutorial/TutorialDecks.h"

namespace zibs::tuto {

namespace {

// The pointers stored here do not own their nodes: a node destroyed while the table lives would
// leave its pointer dangling.
void findNodes(GameTable& t, TutoNodes& n) {
    using engine::require;
    auto player = [&t](const std::string& name) {
        return &require<engine::AnimationPlayer>(t, "Animations/" + name);
    };
    n.startNext = &require<Button>(t, "Start Next");
    n.faireSigne = &require<engine::Button>(t, "FaireSigne");
    n.calls = {&require<engine::Button>(t, "Zib's"), &require<engine::Button>(t, "Double Zib's"),
               &require<engine::Button>(t, "Contre Zib's")};
    n.chrono = &require<Chrono>(t, "Chrono");
    n.bulle = &require<Bulle>(t, "Bulle");
    n.popupTuto = &require<PopupTuto>(t, "PopupTuto");
    n.popupSigne = &require<PopupSigne>(t, "PopupSigne");
    n.audio = &require<Audio>(t, "Audio");
    n.hintLabel = &require<engine::Label>(t, "PopupTuto2/Label");
    n.pop = player("Pop");
    n.cardsToMiddle = player("CardsToMiddle");
    n.cardsToSide = player("CardsToSide");
    n.pushButtons = player("PushButtons");
    n.shake = player("Shake");
    n.timerAnimation = player("TimerAnimation");
    // Seats 1 to 3 fill slots 0 to 2; the human, seat 0, has no head.
    for (int seat = 1; seat <= 3; ++seat)
        n.heads[static_cast<std::size_t>(seat - 1)] =
            &require<engine::Sprite>(t, "Scene/Player" + std::to_string(seat) + "/Head");
    n.captions.find(t);
}

}  // namespace

// The name is part of absolute node paths, such as the one Popup::starCounter() gives to landOn(),
// so the two must change together.
GameTable::GameTable() : RoundTable("SceneRoot") {}

GameTable& GameTable::of(engine::Node& component) {
    return engine::requireRoot<GameTable>(component);
}

std::string GameTable::text(const std::string& key) const {
    return localText(*this, key);
}

engine::Sprite& GameTable::head(int seat) const {
    // A seat out of range is clamped, not rejected: 0 gives seat 1's head and 4 gives seat 3's.
    return *nodes_.heads[static_cast<std::size_t>(std::clamp(seat, 1, 3) - 1)];
}

// A hand not dealt yet holds no four.
bool GameTable::holdsFour(int seat) const {
    // The first card stands for the whole hand: 0 means not dealt. The test is needed because four
    // zeros are also four equal values.
    return deck().deck.handOf(seat)[0] != 0 && zibs::holdsFour(deck().deck, seat);
}

void GameTable::playCue(const std::string& cue) {
    nodes_.audio->play(cue);
}

// The hint and the well-done banner share one player: the newer cuts the older short before
// its own end could hide it, so the older is hidden here and only one is ever shown.
void GameTable::hint(const std::string& key, double speed) {
    engine::require<engine::Node>(*this, "PopupTuto3").hide();
    nodes_.hintLabel->text = text(key);
    nodes_.pop->playbackSpeed = speed;
    nodes_.pop->play("Pop");
}

void GameTable::wellDone() {
    engine::require<engine::Node>(*this, "PopupTuto2").hide();
    nodes_.pop->play("Pop2");
}

void GameTable::openStep() {
    tree()->paused = true;
    nodes_.popupTuto->pop();
}

void GameTable::setStep(int step) {
    // Stores the number and nothing more; a caller that wants the lesson shown calls openStep()
    // afterwards.
    TutoStep = step;
}

void GameTable::ready() {
    RoundTable::ready();
    // The order matters: connectCardButtons() takes two of the players found here, and the deck
    // must be attached before TutoGame(), whose setup deals into it.
    findNodes(*this, nodes_);
    useDeck(engine::require<Jeu>(*this, "Jeu"));
    connectCardButtons(*this, *nodes_.cardsToSide, *nodes_.cardsToMiddle);
    TutoGame();
}

engine::Task GameTable::TutoGame() {
    // Setup is done by the time it returns, so its task is empty; a pass hands back the task of
    // the computer turns. game() forwards here as well.
    if (startingUp()) {
        setUp();
        return {};
    }
    return pass();
}

void GameTable::captionControls() {
    nodes_.captions.write(*this, "GameButton1");
}

// Opponent pair 0 sits at both sides: its bodies and arms take their first frames.
void GameTable::adversaires(int) {
    using engine::require;
    for (int seat : {1, 3}) {
        const bool left = seat == 1;
        // Positions are given for the left side and reflected across a width of 1024: the body at
        // x 71 on the left stands at 1024 - 71 = 953 on the right.
        auto mirrored = [left](double x) { return left ? x : 1024 - x; };
        auto& body =
            require<engine::Sprite>(*this, left ? "Scene/CorpsGauche" : "Scene/CorpsDroite");
        auto& arm = require<engine::Sprite>(*this, left ? "Scene/BrasGauche" : "Scene/BrasDroite");
        body.setFrame(0);
        body.position = {mirrored(71), 325};
        arm.setFrame(0);
        arm.position = {mirrored(69), 322};
        require<engine::Node>(*this, "Scene/Player" + std::to_string(seat)).show();
    }
}

void GameTable::setUp() {
    // Step 1 is the starting value, so its lesson is opened here; code that sets a later step,
    // such as Bulle and Button, opens that lesson itself.
    if (TutoStep == 1) openStep();
    for (int place = 16; place < 20; ++place) cardButton(place).show();
    captionControls();
    adversaires(TutoStep);
    // Seeding comes before initGame2(), which is given this same generator.
    tree()->random().seedFromClock();
    hideOverlays();
    initGame2(deck().deck, TutoStep, tree()->random());
    DisplayCards(0);
    DisplayCards(16);
    engine::require<CardsDealing>(*this, "Animations/CardsDealing").deal();
    DisplayCards(0);
    dealt();
}

// The cards' background and text overlays stay hidden: the card pictures are whole.
void GameTable::hideOverlays() {
    for (int place : {0, 1, 2, 3, 16, 17, 18, 19}) {
        engine::Sprite& card = this->card(place);
        engine::require<engine::Node>(card, "TextEdit").hide();
        // The background has another name by place: FondCarte for places 0 to 3, FondCarte2 for 16
        // to 19.
        engine::require<engine::Node>(card, place < 4 ? "FondCarte" : "FondCarte2").hide();
    }
}

engine::Task GameTable::pass() {
    // n refers to the member nodes_, so the two lambdas below stay valid after pass() has returned
    // its task, as long as the table lives.
    TutoNodes& n = nodes_;
    auto begin = [&n] {
        n.startNext->disabled = true;
        n.startNext->caption("GameButton1ter");
        n.chrono->resetPicture();
        // stop() leaves timeLeft alone: a pass that interrupts the count at 12 lets TopChrono() go
        // on from 12. After a Next the count is already full again, because ChronoStop() restored
        // it.
        n.chrono->stop();
        n.timerAnimation->stop(false);
    };
    // The sign lesson keeps Next and the timer still through the passes a swap starts.
    auto end = [this, &n] {
        if (TutoStep == 4) return;
        n.startNext->disabled = false;
        n.startNext->caption("GameButton1bis");
        n.chrono->TopChrono();
        n.timerAnimation->play("CountDown");
    };
    return computerTurns(*this, {[this] { return tree()->random().whole(1, 4); },
                                 [](int) { return false; }, begin, end});
}

}  // namespace zibs::tuto
