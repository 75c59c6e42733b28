/*
 * Runs a call as a coroutine: bulle() shows the bubble if asked, gives the hint, waits, hides the
 * bubble and lets moveOn() choose the next step. TutoStep is read for the hint and again after the
 * wait, so moveOn() judges the call by the step current at that later moment. The wait itself
 * holds no lock on the lesson.
 */
#include "tutorial/Bulle.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "table/calls/Bulle.h"
#include "tutorial/GameTable.h"
#include "tutorial/PopupTuto.h"
#include "tutorial/StepRules.h"

namespace zibs::tuto {

void Bulle::ready() {
    table_ = &GameTable::of(*this);
    image_ = &engine::require<engine::Control>(*this, "ImageBulle");
    text_ = &engine::require<engine::Label>(*this, "Texte");
}

engine::Vec2 Bulle::placeOver(int speaker, engine::Vec2 head) {
    if (speaker == 1) return {head.x + 60, head.y - 50};
    if (speaker == 2) return {head.x + 40, head.y - 80};
    // Here the bubble goes to the left of the head: speaker 3 with a head at (900, 200) gets (680,
    // 150).
    return {head.x - 220, head.y - 50};
}

void Bulle::showOver(int speaker, BubbleKind kind) {
    // head() clamps the seat to 1..3, so speaker 0 would land near seat 1's head; the human's
    // counter and double calls pass affichageBulle false.
    position = placeOver(speaker, table_->head(speaker).globalTransform().origin);
    image_->flipH = speaker == 3;
    text_->text = table_->text(bubbleKey(kind));
    show();
}

// The hint a call gets at once, and how long the bubble then waits.
double Bulle::hintFor(int speaker, BubbleKind kind) {
    GameTable& t = *table_;
    // Tested first so that a counter call in step 7 gets the slow hint and the longer wait, not
    // the well-done banner.
    if (kind == BubbleKind::CZ && t.TutoStep == 7) {
        t.hint("TutoMiniPop8", 0.5);
        return 3.5;
    }
    if (kind == BubbleKind::CZ && t.TutoStep == 4)
        t.hint("TutoMiniPop3");
    else if (t.TutoStep == 7 && (speaker == 0 || speaker == 2))
        t.wellDone();
    return 2;
}

engine::Task Bulle::bulle(int joueur, BubbleKind message, bool finalite, bool affichageBulle) {
    if (affichageBulle) showOver(joueur, message);
    const double seconds = hintFor(joueur, message);
    co_await engine::wait(*this, seconds);
    if (affichageBulle) hide();
    moveOn(joueur, message, finalite);
}

void Bulle::moveOn(int speaker, BubbleKind kind, bool right) {
    GameTable& t = *table_;
    // A call whose wait ends while a lesson is being read must not change that lesson.
    if (t.nodes().popupTuto->visible()) {
        engine::console("a call ended while the lesson popup was open: it changes nothing");
        return;
    }
    if (t.TutoStep == 4 && kind == BubbleKind::Z && !right) {
        t.hint("TutoMiniPop1");
        return;
    }
    // An empty result leaves the lesson as it is. Otherwise the step is stored first, because
    // openStep() opens the popup on the current step.
    if (auto step = stepAfterCall(t.TutoStep, speaker, kind, right)) {
        t.setStep(*step);
        t.openStep();
    }
}

}  // namespace zibs::tuto
