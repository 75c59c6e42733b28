/*
 * Judges the human's counter call from the real hands of seats 1 and 3 and passes the verdict to
 * the bubble's coroutine, which gives the hint and may move the lesson on. A wrong call takes the
 * same path; it just draws no new sign.
 */
#include "tutorial/ContreZibs.h"

#include "engine/AnimationPlayer.h"
#include "engine/SceneTree.h"
#include "services/GameDataManager.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "table/calls/Calls.h"
#include "tutorial/Bulle.h"
#include "tutorial/GameTable.h"

namespace zibs::tuto {

void ContreZibs::ready() {
    table_ = &GameTable::of(*this);
    pressed.connect(lifetime(), [this] { _on_Contre_Zibs_pressed(); });
}

void ContreZibs::_on_Contre_Zibs_pressed() {
    GameTable& t = *table_;
    t.nodes().pushButtons->play("PushButtonCZ");
    t.playCue("Clic");
    const bool right = t.holdsFour(1) || t.holdsFour(3);
    // Caught: the opponents change their sign. It stays in memory; this screen saves nothing.
    if (right) Progress(gameData(*this)).setOpponentsSign(tree()->random().whole(1, 5));
    t.nodes().bulle->bulle(0, BubbleKind::CZ, right, false);
    annonce(t, BubbleKind::CZ);
}

}  // namespace zibs::tuto
