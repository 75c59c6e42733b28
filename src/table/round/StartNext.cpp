/*
 * Moves the round forward one press at a time: `compt` picks between opening the round and
 * changing the middle cards, and both paths end in `requestPass`. `ready` must run first, since it
 * fills the table and label pointers that the press handling uses unchecked. The button disables
 * itself on each press, and nothing in this class enables it again.
 */
#include "table/round/StartNext.h"

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "services/Booster.h"
#include "services/Services.h"
#include "table/cards/CardsToSide.h"
#include "table/cards/Sprite16.h"
#include "table/round/Chrono.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"

namespace zibs {

void StartNext::ready() {
    table_ = &GameTable::of(*this);
    label_ = &engine::require<engine::Label>(*this, "Label");
    pressed.connect(lifetime(), [this] { _on_Button_pressed(); });
}

void StartNext::caption(const std::string& key) {
    label_->text = localText(*this, key);
    GameTable::ButtonLabel(*label_);
}

void StartNext::busy() {
    disabled = true;
    scale = {1, 0.95};
}

void StartNext::_on_Button_pressed() {
    table_->nodes().pushButtons->play("PushButtonStart");
    if (compt == 0)
        startRound();
    else
        nextMiddle();
    ++compt;
    busy();
}

void StartNext::startRound() {
    GameTable& t = *table_;
    const TableNodes& n = t.nodes();
    // The opponents hold a provisional point until the round is settled.
    t.WriteScore(0, 1);
    if (n.boosters) {
        for (Booster b : kBoosters)
            if (auto* booster = n.boosters->find(boosterName(b))) booster->show();
        if (t.profile().PasDeSigne)
            if (auto* s = n.boosters->findAs<engine::Button>("Signal")) {
                s->disabled = true;
                s->modulate = engine::Color::fromHex("696262");
            }
    }
    n.cardsToMiddle->playBackwards("ToMiddle");
    caption("GameButton1ter");
    t.requestPass();
}

engine::Task StartNext::nextMiddle() {
    GameTable& t = *table_;
    const TableNodes& n = t.nodes();
    if (t.selectionOpen()) t.cancelSelection();
    n.cardsToSide->ToSide();
    n.chrono->ChronoStop();
    n.timerAnimation->stop(true);
    caption("GameButton1ter");
    // Control goes back to the press handler at this wait, so `compt` rises and the button is
    // disabled while the cards are still moving to the side.
    co_await engine::finished(*n.cardsToSide);
    _on_CardsToSide_animation_finished();
}

void StartNext::_on_CardsToSide_animation_finished() {
    GameTable& t = *table_;
    const TableNodes& n = t.nodes();
    // The stock turns before `DisplayCards`, so the cards drawn are the new middle and not the one
    // just taken away.
    t.deck().deck.rotateStock();
    n.sprite16->LetsMove = false;
    n.cardsToMiddle->playBackwards("ToMiddle");
    t.DisplayCards(16);
    t.requestPass();
}

}  // namespace zibs
