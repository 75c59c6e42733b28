/*
 * Drives the middle cards of a round from one button. The first press starts the round and a
 * computer pass; a later press only sends the middle aside, and the rest waits until the
 * CardsToSide player finishes: then the stock turns, the new cards are drawn and a pass starts.
 * compt tells the two kinds of press apart, and a pass is counted in MultipleThread before game()
 * is called.
 */
#include "table/StartNext.h"

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "services/ConfigManager.h"
#include "services/Services.h"
#include "table/CardsToSide.h"
#include "table/Chrono.h"
#include "table/GameTable.h"
#include "table/Jeu.h"
#include "table/Sprite16.h"

namespace zibs {

GameTable& StartNext::table() const {
    // The cast is unchecked, so the button has to be a direct child of the GameTable root.
    return *static_cast<GameTable*>(parent());
}

void StartNext::ready() {
    pressed.connect(lifetime(), [this] { _on_Button_pressed(); });
    if (auto* side = find("../Animations/CardsToSide"))
        if (auto* p = dynamic_cast<engine::AnimationPlayer*>(side))
            p->finished.connect(
                lifetime(), [this](const std::string&) { _on_CardsToSide_animation_finished(); });
}

void StartNext::caption(const std::string& key) {
    auto* l = findAs<engine::Label>("Label");
    if (!l) return;
    l->text = localText(*this, key);
    GameTable::ButtonLabel(*l);
}

void StartNext::busy() {
    disabled = true;
    scale = {1, 0.95};
}

void StartNext::_on_Button_pressed() {
    if (auto* p = table().animationPlayer("PushButtons")) p->play("PushButtonStart");
    if (compt == 0)
        startRound();
    else
        nextMiddle();
    ++compt;
    busy();
}

void StartNext::startRound() {
    GameTable& t = table();
    t.WriteScore(0, 1);
    for (const char* b : {"Boosters/Freeze", "Boosters/Signal", "Boosters/Joker"})
        if (auto* n = t.find(b)) n->show();
    if (t.profile.PasDeSigne)
        if (auto* s = t.findAs<engine::Button>("Boosters/Signal")) {
            s->disabled = true;
            s->modulate = engine::Color::fromHex("696262");
        }
    if (auto* p = t.animationPlayer("CardsToMiddle")) p->playBackwards("ToMiddle");
    caption("GameButton1ter");
    t.MultipleThread += 1;
    t.game();
}

void StartNext::nextMiddle() {
    GameTable& t = table();
    // A first tap may still be waiting for its second; dropped here, it cannot pair up with a card
    // of the next middle.
    if (t.comptSelect == 1) t.cancelSelection();
    if (auto* side = t.findAs<CardsToSide>("Animations/CardsToSide")) side->ToSide();
    if (auto* c = t.findAs<Chrono>("Chrono")) c->ChronoStop();
    if (auto* p = t.animationPlayer("TimerAnimation")) p->stop(true);
    caption("GameButton1ter");
}

void StartNext::_on_CardsToSide_animation_finished() {
    GameTable& t = table();
    // The stock has to turn before DisplayCards(16) below, which draws whatever the deck then
    // holds from index 16 on.
    t.Jeu1->deck.rotateStock();
    t.MultipleThread += 1;
    if (auto* s = t.findAs<Sprite16>("Sprite16")) s->LetsMove = false;
    if (auto* p = t.animationPlayer("CardsToMiddle")) p->playBackwards("ToMiddle");
    t.DisplayCards(16);
    t.game();
}

}  // namespace zibs
