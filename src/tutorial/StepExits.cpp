/*
 * Rearranges the table between lessons: each exit sets which buttons work and how the timer
 * stands. The exits of steps 6 and 9 end in newDeal, which clears the last round and deals for
 * steps 7 and 10, whereas the exit of step 3 keeps the cards as they lie.
 */
#include "tutorial/StepExits.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "tutorial/Bulle.h"
#include "tutorial/Button.h"
#include "tutorial/Chrono.h"
#include "tutorial/GameTable.h"
#include "tutorial/SignesJoueurs.h"

namespace zibs::tuto {

namespace {

constexpr double kSquashed = 0.95;

// Keeps the look in line with the state: a disabled button is drawn at 95% of its height.
void enable(engine::Button& b, bool on) {
    b.disabled = !on;
    b.scale = {1, on ? 1 : kSquashed};
}

// A new deal: the flags and the button's count cleared, the hand away and the middle
// back on the stock pile, then the step's deck dealt.
void newDeal(GameTable& t, int step) {
    const TutoNodes& n = t.nodes();
    n.bulle->hide();
    n.startNext->compt = 0;
    // Places 0 to 3 are hidden, and 16 to 19 move to the stock pile's position.
    for (int place = 0; place < 4; ++place) t.card(place).hide();
    for (int place = 16; place < 20; ++place) t.card(place).position = {100, 575};
    t.dealAgain();
    // Set before TutoGame, so the table already stands at the new step when it deals.
    t.setStep(step);
    t.TutoGame();
}

}  // namespace

void leaveStep3(GameTable& t) {
    const TutoNodes& n = t.nodes();
    t.setStep(4);
    n.chrono->showCount(false);
    n.chrono->ChronoStop();
    enable(*n.faireSigne, true);
    enable(*n.startNext, false);
    n.timerAnimation->stop(false);
}

void leaveStep6(GameTable& t) {
    const TutoNodes& n = t.nodes();
    n.chrono->showCount(true);
    enable(*n.faireSigne, false);
    enable(*n.calls[0], true);
    enable(*n.calls[1], true);
    // Set by hand because enable would also squash the button, which here is disabled at full
    // size.
    n.startNext->disabled = true;
    n.startNext->scale = {1, 1};
    newDeal(t, 7);
}

void leaveStep9(GameTable& t) {
    const TutoNodes& n = t.nodes();
    n.chrono->showCount(true);
    n.chrono->rewind();
    n.timerAnimation->stop(false);
    enable(*n.calls[0], false);
    enable(*n.calls[1], false);
    enable(*n.calls[2], true);
    if (auto* partner = t.findAs<SignesJoueur2>("Animations/SignesJoueur2")) partner->CZ = false;
    n.startNext->disabled = true;
    newDeal(t, 10);
}

}  // namespace zibs::tuto
