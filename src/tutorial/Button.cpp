/*
 * Drives the round through compt: at 0 a press starts it, and later presses go by TutoStep. An
 * accepted Next plays ToSide, and the end of that animation renews the middle and requests a pass,
 * which enables the button again at its end except in step 4. Chrono also calls
 * _on_Button_pressed() when time runs out in step 10, so a press need not come from the player.
 */
#include "tutorial/Button.h"

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"
#include "tutorial/Chrono.h"
#include "tutorial/GameTable.h"
#include "tutorial/StepRules.h"

namespace zibs::tuto {

void Button::ready() {
    table_ = &GameTable::of(*this);
    pressed.connect(lifetime(), [this] { _on_Button_pressed(); });
    auto& toSide = engine::require<engine::AnimationPlayer>(*table_, "Animations/CardsToSide");
    toSide.finished.connect(lifetime(), [this](const std::string& name) {
        if (name == "ToSide") _on_CardsToSide_animation_finished();
    });
}

void Button::caption(const std::string& key) {
    auto& label = engine::require<engine::Label>(*this, "Label");
    label.text = table_->text(key);
    zibs::GameTable::ButtonLabel(label);
}

void Button::_on_Button_pressed() {
    GameTable& t = *table_;
    t.nodes().pushButtons->play("PushButtonStart");
    t.playCue("Clic");
    next = false;
    if (compt == 0) {
        startRound();
        return;
    }
    switch (t.TutoStep) {
        case 2:
            sevensLesson();
            break;
        case 7:
            Next();
            // Start counts as 1, so the second Next brings compt to 3 (1, 2, 3); the partner, seat
            // 2, is then marked as holding four.
            if (compt == 3) t.markFour(2);
            break;
        case 10:
            Next();
            break;
        default:
            break;
    }
}

void Button::startRound() {
    GameTable& t = *table_;
    t.nodes().cardsToMiddle->playBackwards("ToMiddle");
    disabled = true;
    caption("GameButton1ter");
    t.requestPass();
    compt = 1;
}

void Button::sevensLesson() {
    GameTable& t = *table_;
    int sevens = 0;
    for (int v : t.deck().deck.handOf(0))
        if (v == 7) ++sevens;
    if (!nextAccepted(compt, sevens)) {
        t.hint("TutoMiniPop1");
        return;
    }
    // With compt at 3 an accepted press opens step 3 instead of renewing the middle, so compt
    // stays 3 and next stays false.
    if (compt == 3) {
        t.setStep(3);
        t.openStep();
        return;
    }
    next = true;
    Next();
    t.wellDone();
}

void Button::Next() {
    GameTable& t = *table_;
    // An open selection is closed before the middle changes, or it would still refer to cards that
    // are leaving.
    if (t.selectionOpen()) t.cancelSelection();
    t.nodes().cardsToSide->play("ToSide");
    t.nodes().chrono->ChronoStop();
    t.nodes().timerAnimation->stop(true);
    caption("GameButton1ter");
    ++compt;
    disabled = true;
}

void Button::_on_CardsToSide_animation_finished() {
    GameTable& t = *table_;
    // The stock turns before DisplayCards(16), which can then draw the new middle.
    t.deck().deck.rotateStock();
    t.nodes().cardsToMiddle->playBackwards("ToMiddle");
    t.DisplayCards(16);
    t.requestPass();
}

}  // namespace zibs::tuto
