/*
 * Sets up and serves the match table's root, through which the other components reach the profile,
 * scores, seats and nodes. While the table is starting up, ready applies the opponents' profile,
 * prepares the deck and shows the counters; it then connects the buttons, deals and lets passes
 * act. Scores are read from and written to the save record, while frozen seats, profile and
 * settlement guard live in this object.
 */
#include "table/round/GameTable.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "services/Text.h"
#include "table/calls/Calls.h"
#include "table/cards/CardsDealing.h"
#include "table/cards/CardsToSide.h"
#include "table/cards/TableCards.h"
#include "table/popups/PopupSigne.h"
#include "table/round/ExchangePass.h"
#include "table/round/Jeu.h"
#include "table/round/StartNext.h"
#include "table/round/TableMode.h"
#include "table/round/TopCounters.h"

namespace zibs {

GameTable::GameTable() : RoundTable("SceneRoot") {}

GameTable& GameTable::of(engine::Node& component) {
    return engine::requireRoot<GameTable>(component);
}

std::string GameTable::text(const std::string& key) const {
    return localText(*this, key);
}

GameMode GameTable::mode() const {
    return gameMode(config(*this));
}

Progress GameTable::progress() const {
    return Progress(gameData(*this));
}

int GameTable::ReadScore(int side) const {
    return progress().matchScore(mode(), side);
}

// Adds to the stored scores instead of replacing them. Both sides change in one Progress object,
// so a single save covers the two.
void GameTable::WriteScore(int add1, int add2) {
    Progress p = progress();
    GameMode m = mode();
    p.setMatchScore(m, 1, p.matchScore(m, 1) + add1);
    p.setMatchScore(m, 2, p.matchScore(m, 2) + add2);
    p.save();
}

void GameTable::DefineMode(TableVariant variant) {
    applyTableMode(*this, variant);
}

void GameTable::ButtonLabel(engine::Label& label) {
    // Counted in characters, not bytes: accented captions must not shrink early.
    std::size_t chars = 0;
    // Skips UTF-8 continuation bytes, which have the form 10xxxxxx: "é" is the bytes C3 A9 and
    // counts once. Eight characters keep full size; nine shrink the label.
    for (unsigned char c : label.text)
        if ((c & 0xC0) != 0x80) ++chars;
    bool longer = chars > 8;
    label.scale = longer ? engine::Vec2{0.8, 0.8} : engine::Vec2{1, 1};
    label.position = longer ? engine::Vec2{17, 5} : engine::Vec2{0, 0};
}

// Start/Next takes GameButton1 during start-up and GameButton1bis afterwards.
void GameTable::captionControls(bool startUp) {
    nodes_.captions.write(*this, startUp ? "GameButton1" : "GameButton1bis");
}

void GameTable::refreshLanguage() {
    captionControls(false);
}

engine::Task GameTable::game() {
    return exchangePass(*this);
}

void GameTable::para(int pair) {
    const Language langue = config(*this).language();
    const Text& txt = texts(*this);
    profile_ = makeProfile(pair, tree()->random(), [&](int n) {
        return txt.text("PopupSigneLabel" + std::to_string(n), langue);
    });
    // The popup receives the address of the member, so a later para changes the profile in place
    // and the pointer stays valid.
    nodes_.popupSigne->useProfile(&profile_);
    Progress p = progress();
    DefineMode(p.nextVariant());
    dressFigures(*this, pair);
    for (std::size_t seat : {0u, 2u}) nodes_.takers[seat]->playbackSpeed = profile_.PlayerSpeed;
    // TonSigne runs only while both scores of the current mode are 0, and not at adventure level
    // -3.
    if (ReadScore(1) == 0 && ReadScore(2) == 0 && p.adventureLevel() != -3)
        nodes_.popupSigne->TonSigne();
}

void GameTable::topBarCounters() {
    TopCounters& top = *nodes_.topMenu;
    switch (mode()) {
        case GameMode::Training:
            top.HideEtoile();
            top.HideEtoile2();
            break;
        case GameMode::Challenge:
            top.HideEtoile();
            // The shift is relative to the current position, so a second call on the same nodes
            // would move the counter again.
            engine::require<engine::Node>(top, "Etoile2").position.x -= 140;
            top.SetValueEtoile2(progress().challengeScore());
            break;
        case GameMode::Adventure:
            top.HideEtoile2();
            top.SetValueEtoile(progress().starTotal());
    }
}

int GameTable::compt() const {
    return nodes_.startNext->compt;
}

bool GameTable::cheatsNow() {
    return cheating_.due(profile_.EchangeCarteTriche, !frozen(1) && !frozen(3), compt());
}

// Seats are clamped: 0 gives seat 1's head and 5 gives seat 3's. findSeats must have run, or the
// pointer is null.
engine::Sprite& GameTable::head(int seat) const {
    return *heads_[static_cast<std::size_t>(std::clamp(seat, 1, 3) - 1)];
}

void GameTable::findSeats() {
    // A filled first head marks the work as done, so the call from ready does nothing when a
    // controller has already made it.
    if (heads_[0]) return;
    adversaire_ = checkedPair(config(*this).adversaire.whole());
    heads_ = {&engine::require<engine::Sprite>(*this, figureNodeName(adversaire_, 1) + "/Head"),
              &engine::require<engine::Sprite>(*this, "Scene/Player2/Head"),
              &engine::require<engine::Sprite>(*this, figureNodeName(adversaire_, 3) + "/Head")};
}

// The children are ready before this: the computer players have begun their first step
// before the pair's profile is applied.
void GameTable::ready() {
    // Fills the card arrays first; cardButton and DisplayCards below dereference them.
    RoundTable::ready();
    nodes_.find(*this);
    findSeats();
    // deck() dereferences the pointer set here, so this precedes the deal and the drawing of
    // cards.
    useDeck(engine::require<Jeu>(*this, "Jeu"));
    if (startingUp()) {
        para(adversaire_);
        for (int i = 16; i < 20; ++i) cardButton(i).show();
        captionControls(true);
        topBarCounters();
        // Seeded before initGame2, which draws from this same generator.
        tree()->random().seedFromClock();
        deck().initGame2();
        DisplayCards(0);
        DisplayCards(16);
    }
    connectCardButtons(*this, *nodes_.cardsToSide, *nodes_.cardsToMiddle);
    connectCallButtons(*this);
    nodes_.dealing->deal();
    DisplayCards(0);
    // Clears the start-up flag last: until then a requested pass ends at once without playing a
    // turn.
    dealt();
}

}  // namespace zibs
