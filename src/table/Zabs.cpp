/*
 * Plays out the human's sign to the partner: an opponent who is looking may catch it, otherwise
 * the partner may answer with a bubble. It runs as a coroutine, since a sign that is seen but not
 * caught holds the answer back for half a second.
 */
#include "table/Zabs.h"

#include "engine/AnimationPlayer.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/Services.h"
#include "table/Bulle.h"
#include "table/Calls.h"
#include "table/GameTable.h"
#include "table/Jeu.h"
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
    // Both hands are judged here, before the wait, so the answer reflects the cards at the press;
    // the partner's head is read after it.
    win0 = humanHoldsFour(deck);
    bool partnerFour = holdsFour(deck, 2);
    bool leftFaces = t.head(1).frame() == 0;
    bool rightFaces = t.head(3).frame() == 0;
    int catcher = 0;
    bool caught = false;
    Bulle& bubble = *t.nodes().bulle;
    if (leftFaces || rightFaces) {
        // Seat 1 is tried first; seat 3 gets its turn when seat 1 looks away or is frozen. With
        // both ruled out, catcher stays 0 and nobody can catch.
        if (leftFaces && !t.frozen(1))
            catcher = 1;
        else if (rightFaces && !t.frozen(3))
            catcher = 3;
        // The profile's value is a percentage: at 30, a draw of 12 is caught, while 45 only brings
        // the M bubble.
        double draw = tree()->random().real(0, 100);
        if (catcher != 0 && draw < t.profile().probaCZQuandJeFaisSigne)
            caught = true;
        else if (catcher != 0) {
            bubble.bulle(catcher, BubbleKind::M, true, true);
            co_await engine::wait(*this, 0.5);
        }
    }
    if (!caught && !t.frozen(2) && t.head(2).frame() == 1) {
        if (win0 && partnerFour)
            bubble.bulle(2, BubbleKind::DZ, true, true);
        else
            bubble.bulle(2, BubbleKind::Z, win0, true);
    }
    if (caught) bubble.bulle(catcher, BubbleKind::CZ, true, true);
}

}  // namespace zibs
