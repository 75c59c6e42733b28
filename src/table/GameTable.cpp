#include "table/GameTable.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "services/Text.h"
#include "table/Calls.h"
#include "table/CardsDealing.h"
#include "table/Chrono.h"
#include "table/Jeu.h"
#include "table/StartNext.h"
#include "table/TableCards.h"
#include "table/TableMode.h"

namespace zibs {

GameTable::GameTable() : Node("SceneRoot") {}

std::string GameTable::text(const std::string& key) const {
    return texts(*this).text(key, config(*this).langue.text());
}

int GameTable::ReadScore(int side) const {
    const GameDataManager& g = gameData(*this);
    const char* suffix = side == 1 ? "1" : "2";
    switch (config(*this).tournoi.whole()) {
        case 1:
            return g.listWhole(std::string("ChallengeScore") + suffix, g.whole("TournoiStep") - 1);
        case 2:
            return g.whole(std::string("AventureScore") + suffix);
        default:
            return g.whole(std::string("TrainingScore") + suffix);
    }
}

void GameTable::WriteScore(int add1, int add2) {
    GameDataManager& g = gameData(*this);
    int mode = config(*this).tournoi.whole();
    for (int side : {1, 2}) {
        int add = side == 1 ? add1 : add2;
        std::string digit = std::to_string(side);
        if (mode == 1)
            g.setListWhole("ChallengeScore" + digit, g.whole("TournoiStep") - 1,
                           ReadScore(side) + add);
        else
            g.data[(mode == 2 ? "AventureScore" : "TrainingScore") + digit] = ReadScore(side) + add;
    }
    g.saveData();
}

void GameTable::DefineMode(int mode) {
    applyTableMode(*this, mode);
}

void GameTable::ButtonLabel(engine::Label& label) {
    // Counted in characters, not bytes: accented captions must not shrink early.
    std::size_t chars = 0;
    for (unsigned char c : label.text)
        if ((c & 0xC0) != 0x80) ++chars;
    bool longer = chars > 8;
    label.scale = longer ? engine::Vec2{0.8, 0.8} : engine::Vec2{1, 1};
    label.position = longer ? engine::Vec2{17, 5} : engine::Vec2{0, 0};
}

void GameTable::captionControls() {
    auto set = [this](const char* path, const char* key) {
        if (auto* l = findAs<engine::Label>(path)) l->text = text(key);
    };
    set("Start Next/Label", start ? "GameButton1" : "GameButton1bis");
    set("FaireSigne/Label", "GameButton2");
    set("Zib's/Label", "GameButton3");
    set("Double Zib's/Label", "GameButton4");
    set("Contre Zib's/Label", "GameButton5");
    set("Animations/Annonces/Zibs/Z", "GameAnnonce1");
    set("Animations/Annonces/Zibs/DZ", "GameAnnonce2");
    set("Animations/Annonces/Zibs/CZ", "GameAnnonce3");
    for (const char* b : {"Start Next", "FaireSigne", "Zib's", "Double Zib's", "Contre Zib's"})
        if (auto* l = findAs<engine::Label>(std::string(b) + "/Label")) ButtonLabel(*l);
}

void GameTable::refreshLanguage() {
    bool was = start;
    start = false;
    captionControls();
    start = was;
}

int GameTable::PosToFrame(int index) const {
    return Jeu1->posToFrame2(index);
}

void GameTable::DisplayCards(int first) {
    for (int i = first; i < first + 4; ++i)
        if (auto* s = findAs<engine::Sprite>("Sprite" + std::to_string(i)))
            s->setFrame(PosToFrame(i));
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
        captionControls();
        topBarCounters();
        tree()->random().seedFromClock();
        Jeu1->initGame2();
        DisplayCards(0);
        DisplayCards(16);
    }
    connectCardButtons(*this);
    connectCallButtons(*this);
    if (auto* d = findAs<CardsDealing>("Animations/CardsDealing")) d->deal();
    DisplayCards(0);
    start = false;
    echangeMesCartes = false;
}

}  // namespace zibs
