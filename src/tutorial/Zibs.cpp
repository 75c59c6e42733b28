/*
 * Answers a press of the plain call button: animation and click play on every press, then the
 * partner's mark decides between a hint, which ends the handler, and the announced call.
 */
#include "tutorial/Zibs.h"

#include "engine/AnimationPlayer.h"
#include "table/calls/Calls.h"
#include "tutorial/Bulle.h"
#include "tutorial/GameTable.h"

namespace zibs::tuto {

void Zibs::ready() {
    table_ = &GameTable::of(*this);
    pressed.connect(lifetime(), [this] { _on_Zibs_pressed(); });
}

void Zibs::_on_Zibs_pressed() {
    GameTable& t = *table_;
    t.nodes().pushButtons->play("PushButtonZibs");
    t.playCue("Clic");
    if (!t.fourMarked(2)) {
        t.hint("TutoMiniPop7");
        return;
    }
    t.nodes().bulle->bulle(0, BubbleKind::Z, true, false);
    annonce(t, BubbleKind::Z);
}

}  // namespace zibs::tuto
