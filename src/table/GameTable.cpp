/*
 * Sets up the table and gives the other parts one place to reach scores, cards, captions and
 * animations. ready() finds Jeu, builds the opponent's profile through para(), shows the hand,
 * wires the buttons and starts the deal. Scores live in the game data rather than in this node, so
 * they outlast the scene. While start is set exchangePass() plays no turns; ready() clears it at
 * the end.
 */
#include "table/GameTable.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "menus/TopMenu.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "services/Text.h"
#include "table/Calls.h"
#include "table/CardsDealing.h"
#include "table/Chrono.h"
#include "table/ExchangePass.h"
#include "table/Jeu.h"
#include "table/PopupSigne.h"
#include "table/rules/Scores.h"
#include "table/StartNext.h"
#include "table/TableCards.h"
#include "table/TableMode.h"

namespace zibs {

GameTable::GameTable() : Node("SceneRoot") {}

std::string GameTable::text(const std::string& key) const {
    return localText(*this, key);
}

// Mode 1 keeps one score per step in a list, so step 1 reads entry 0. The other modes have a
// single key per side. A side other than 1 is read as side 2.
int GameTable::ReadScore(int side) const {
    const GameDataManager& g = gameData(*this);
    const char* suffix = side == 1 ? "1" : "2";
    int mode = config(*this).tournoi.whole();
    if (mode == 1)
        return g.listWhole(std::string("ChallengeScore") + suffix, g.whole("TournoiStep") - 1);
    return g.whole(matchScoreKey(mode, side));
}

// The amounts are added to the stored scores: WriteScore(0, -1) takes one point from side 2 and
// leaves side 1 as it is. Both sides are saved together.
void GameTable::WriteScore(int add1, int add2) {
    GameDataManager& g = gameData(*this);
    int mode = config(*this).tournoi.whole();
    for (int side : {1, 2}) {
        int add = side == 1 ? add1 : add2;
        if (mode == 1)
            g.setListWhole("ChallengeScore" + std::to_string(side), g.whole("TournoiStep") - 1,
                           ReadScore(side) + add);
        else
            g.data[matchScoreKey(mode, side)] = ReadScore(side) + add;
    }
    g.saveData();
}

void GameTable::DefineMode(int mode) {
    applyTableMode(*this, mode);
}

void GameTable::ButtonLabel(engine::Label& label) {
    // Counted in characters, not bytes: accented captions must not shrink early.
    std::size_t chars = 0;
    // In UTF-8 the bytes that continue a character have the form 10xxxxxx and are skipped here, so
    // "é", two bytes long, counts once.
    for (unsigned char c : label.text)
        if ((c & 0xC0) != 0x80) ++chars;
    // Eight characters keep the full size, nine shrink to 0.8. Scale and position are set in both
    // cases, so a label recovers when a shorter caption replaces a long one.
    bool longer = chars > 8;
    label.scale = longer ? engine::Vec2{0.8, 0.8} : engine::Vec2{1, 1};
    label.position = longer ? engine::Vec2{17, 5} : engine::Vec2{0, 0};
}

void GameTable::captionControls(bool startUp) {
    auto set = [this](const char* path, const char* key) {
        if (auto* l = findAs<engine::Label>(path)) l->text = text(key);
    };
    set("Start Next/Label", startUp ? "GameButton1" : "GameButton1bis");
    set("FaireSigne/Label", "GameButton2");
    set("Zib's/Label", "GameButton3");
    set("Double Zib's/Label", "GameButton4");
    set("Contre Zib's/Label", "GameButton5");
    set("Animations/Annonces/Zibs/Z", "GameAnnonce1");
    set("Animations/Annonces/Zibs/DZ", "GameAnnonce2");
    set("Animations/Annonces/Zibs/CZ", "GameAnnonce3");
    // Sized only after the texts are set, because ButtonLabel() measures the caption.
    for (const char* b : {"Start Next", "FaireSigne", "Zib's", "Double Zib's", "Contre Zib's"})
        if (auto* l = findAs<engine::Label>(std::string(b) + "/Label")) ButtonLabel(*l);
}

void GameTable::refreshLanguage() {
    captionControls(false);
}

int GameTable::PosToFrame(int index) const {
    return Jeu1->posToFrame2(index);
}

// Refreshes four sprites in a row: 0 covers Sprite0 to Sprite3, 16 covers Sprite16 to Sprite19.
// The frames come from Jeu1, which must be set before.
void GameTable::DisplayCards(int first) {
    for (int i = first; i < first + 4; ++i)
        if (auto* s = findAs<engine::Sprite>("Sprite" + std::to_string(i)))
            s->setFrame(PosToFrame(i));
}

engine::AnimationPlayer* GameTable::animationPlayer(const std::string& name) const {
    return findAs<engine::AnimationPlayer>("Animations/" + name);
}

engine::Task GameTable::game() {
    return exchangePass(*this);
}

// The profile is built first, because the playback speeds below are read from it. The sign popup
// is asked for only while both scores are 0, so a later round with points on the board does not
// show it again; an AventureLevelNow of -3 suppresses it altogether.
void GameTable::para(int pair) {
    GameDataManager& g = gameData(*this);
    const std::string langue = config(*this).langue.text();
    const Text& txt = texts(*this);
    profile = makeProfile(pair, tree()->random(), [&](int n) {
        return txt.text("PopupSigneLabel" + std::to_string(n), langue);
    });
    DefineMode(g.whole("CurrentMode"));
    dressFigures(*this, pair);
    for (const char* p : {"Player1", "Player3"})
        if (auto* player = animationPlayer(p)) player->playbackSpeed = profile.PlayerSpeed;
    if (ReadScore(1) == 0 && ReadScore(2) == 0 && g.whole("AventureLevelNow") != -3)
        if (auto* popup = findAs<PopupSigne>("PopupSigne")) popup->TonSigne();
}

void GameTable::topBarCounters() {
    auto* top = findAs<TopMenu>("TopMenu");
    if (!top) return;
    GameDataManager& g = gameData(*this);
    switch (config(*this).tournoi.whole()) {
        case 0:
            top->HideEtoile();
            top->HideEtoile2();
            break;
        case 1:
            top->HideEtoile();
            // The shift is relative: a second call on the same table would move the star by
            // another 140.
            if (auto* e = top->find("Etoile2")) e->position.x -= 140;
            top->SetValueEtoile2(g.whole("TournoiCurrentScore"));
            break;
        default:
            top->HideEtoile2();
            top->SetValueEtoile(adventureStarTotal(g));
    }
}

engine::Button& GameTable::startNext() const {
    return *findAs<engine::Button>("Start Next");
}

int GameTable::compt() const {
    auto* s = findAs<StartNext>("Start Next");
    return s ? s->compt : 0;
}

int GameTable::playerState(int seat) const {
    return seat == 1 ? Player1State : seat == 2 ? Player2State : Player3State;
}

engine::Button* GameTable::cardButton(int index) const {
    return findAs<engine::Button>("Sprite" + std::to_string(index) + "/TouchButton");
}

void GameTable::cancelSelection() {
    zibs::cancelSelection(*this);
}

void GameTable::ready() {
    adversaire = config(*this).adversaire.whole();
    Jeu1 = findAs<Jeu>("Jeu");
    Audio& a = audio(*this);
    if (a.isPlaying("MusiqueMenu"))
        a.MenuToPlayMusique();
    else
        a.play("Musique");
    if (start) {
        para(adversaire);
        for (int i = 16; i < 20; ++i)
            if (auto* b = cardButton(i)) b->show();
        captionControls(true);
        topBarCounters();
        tree()->random().seedFromClock();
        Jeu1->initGame2();
        DisplayCards(0);
        DisplayCards(16);
    }
    connectCardButtons(*this);
    connectCallButtons(*this);
    // The deal reads the opponents' card place from the profile and the human's faces from the
    // hand sprites, so para() and DisplayCards(0) have to come before it.
    if (auto* d = findAs<CardsDealing>("Animations/CardsDealing")) d->deal();
    DisplayCards(0);
    start = false;
    echangeMesCartes = false;
}

}  // namespace zibs
