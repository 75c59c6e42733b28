/*
 * Checks both halves of a double call before making it: seat 2 by its mark, the human by the real
 * hand. If either is missing, the press ends with a hint and does not reach bulle(), so it cannot
 * move the lesson on.
 */
#include "tutorial/DoubleZibs.h"

#include "engine/AnimationPlayer.h"
#include "table/calls/Calls.h"
#include "tutorial/Bulle.h"
#include "tutorial/GameTable.h"
#include "tutorial/StepRules.h"

namespace zibs::tuto {

void DoubleZibs::ready() {
    table_ = &GameTable::of(*this);
    pressed.connect(lifetime(), [this] { _on_Double_Zibs_pressed(); });
}

void DoubleZibs::_on_Double_Zibs_pressed() {
    GameTable& t = *table_;
    t.nodes().pushButtons->play("PushButtonDZ");
    t.playCue("Clic");
    const bool partner = t.fourMarked(2);
    const bool human = t.holdsFour(0);
    if (!partner || !human) {
        t.hint(doubleCallHint(partner, human));
        return;
    }
    t.nodes().bulle->bulle(0, BubbleKind::DZ, true, false);
    annonce(t, BubbleKind::DZ);
}

}  // namespace zibs::tuto
