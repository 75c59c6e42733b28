/*
 * Turns a press of the button into at most one murmur and one call, in that order. An opponent who
 * catches the sign takes precedence, and the partner is asked only when nobody caught it.
 */
#include "table/calls/Zabs.h"

#include "engine/AnimationPlayer.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "players/PartnerRules.h"
#include "services/Services.h"
#include "table/calls/Bulle.h"
#include "table/calls/Calls.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"
#include "table/rules/Statistics.h"

namespace zibs {

void Zabs::ready() {
    table_ = &GameTable::of(*this);
    pressed.connect(lifetime(), [this] { press(); });
}

engine::Task Zabs::press() {
    GameTable& t = *table_;
    recordHumanSign(gameData(*this));
    t.nodes().pushButtons->play("PushButtonSigne");
    t.nodes().shake->play("Shake");
    const Deck& deck = t.deck().deck;
    win0 = humanHoldsFour(deck);
    // Taken before the half-second wait below, so the partner's answer rests on the hand held at
    // the press.
    const bool partnerFour = holdsFour(deck, 2);
    auto draw = [this, &t] {
        // A percentage test: with a setting of 30, about three draws in ten succeed. The number is
        // drawn only when catchHumanSign calls this.
        return tree()->random().real(0, 100) < t.profile().probaCZQuandJeFaisSigne;
    };
    const SignCatch c =
        catchHumanSign(t.head(1).frame(), t.seatState(1), t.head(3).frame(), t.seatState(3), draw);
    Bulle& bubble = *t.nodes().bulle;
    if (c.murmur() != 0) {
        bubble.bulle(c.murmur(), BubbleKind::M, true, true);
        co_await engine::wait(*this, 0.5);
    }
    std::optional<SignCall> call = c.counterCall();
    // A caught sign without a counter call leaves call empty, and nobody speaks.
    if (!c.caught) call = partnerAnswer(t.head(2).frame(), t.seatState(2), win0, partnerFour);
    if (call) bubble.bulle(call->speaker, call->kind, call->right, true);
}

}  // namespace zibs
