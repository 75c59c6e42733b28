/*
 * Runs an opponent as an unbroken chain of steps: Mvt takes a pose, waits, settles and plays a
 * sign, then picks a call branch, and each branch ends in nextStep, which starts Mvt again. The
 * decisions are made by the functions of OpponentRules; the code here supplies their draws and
 * table readings and does the waiting. Values that can change during a wait are read again after
 * it.
 */
#include "players/OpponentController.h"

#include <sstream>

#include "engine/Log.h"
#include "engine/SceneTree.h"

namespace zibs {

namespace {

constexpr double kPoseHold = 0.5;

}  // namespace

void OpponentController::ready() {
    AnimationPlayer::ready();
    if (start_) start_(*this);
}

// The view and the look must be in place before Mvt is called, because its first lines already
// read them.
void OpponentController::begin(int pair, std::unique_ptr<PlayerTable> table,
                               std::unique_ptr<SeatLook> look) {
    CurrentStep = pair;
    table_ = std::move(table);
    look_ = std::move(look);
    Mvt();
}

// The upper bound is excluded: whole(1, 5) gives 1 to 4, whole(2, 4) gives 2 or 3.
int OpponentController::whole(int from, int below) {
    return tree()->random().whole(from, below);
}

// The controller's waits stand still while the table is paused, so that nothing it does
// can follow a settlement.
engine::WaitAwaiter OpponentController::pace(double seconds) {
    return engine::wait(*this, seconds, engine::DuringPause::StandsStill);
}

// Called after the pose hold, so a freeze or a change of profile during the hold still counts. The
// lambda lets chooseSign draw again when a false sign would equal the real one.
StepSign OpponentController::signThisStep() {
    const PlayerTable& t = *table_;
    int rando2 = whole(1, 21);
    int alea = whole(1, 5);
    SignChoice choice = chooseSign(t.difficulte(), t.holdsFour(seat_.seat), rando2, alea,
                                   t.signeAdverse(), [this] { return whole(1, 5); });
    PlayerTerms terms = t.terms();
    return settleSign(choice, {CurrentStep, rando, t.compt(), terms.Telepathie,
                               t.seatState(seat_.seat), t.adventureLevel()});
}

OpponentCall OpponentController::callAfter(const StepSign& sign) {
    const PlayerTable& t = *table_;
    PlayerTerms terms = t.terms();
    CallTerms c;
    c.finalZibs = sign.finalZibs;
    // The partner's head frame that means "looking here" differs by seat: 0 for the left opponent,
    // 2 for the right one.
    c.humanPartnerLooksHere = t.headPose(2) == seat_.partnerLooksHere;
    c.Telepathie = terms.Telepathie;
    c.ownState = t.seatState(seat_.seat);
    c.humanPartnerState = t.seatState(2);
    c.ownPartnerState = t.seatState(seat_.ownPartner);
    c.ProbaPartnerReussiCZ = terms.ProbaPartnerReussiCZ;
    c.ProbaZibsQuandSigneAdverse = terms.ProbaZibsQuandSigneAdverse;
    // Both draws are made at each step, even when the sign rules out a call; chooseCall compares
    // each with its own percentage.
    c.rando3 = whole(1, 101);
    c.callDraw = whole(1, 101);
    return chooseCall(c);
}

engine::Task OpponentController::Mvt() {
    tree()->random().seedFromClock();
    rando = opponentPoseDraw(table_->terms().LookAtMe, tree()->random());
    // A frozen opponent keeps the pose it had.
    if (table_->seatState(seat_.seat) == 1) look_->applyPose(rando);
    co_await pace(kPoseHold);
    StepSign sign = signThisStep();
    // The pose draw goes along with the sign number, since the look builds the sign for that pose.
    if (sign.animToPlay != 0) look_->playSign(sign.animToPlay, rando);
    // The human's partner's head is read in the instant the sign starts.
    switch (callAfter(sign)) {
        case OpponentCall::CounterCall:
            counterCall();
            break;
        case OpponentCall::PartnerCall:
            partnerCall();
            break;
        case OpponentCall::None:
            co_await pace(whole(2, 4));
            nextStep(false);
    }
}

// The pose is locked before the wait, so the partner does not turn away between seeing the sign
// and calling it. Its state is read after the wait: a partner frozen meanwhile makes no call, and
// the chain goes on.
engine::Task OpponentController::counterCall() {
    table_->lockPartnerPose();
    co_await pace(whole(2, 4));
    bool called = table_->seatState(2) == 1;
    if (called) table_->bulle(2, BubbleKind::CZ);
    nextStep(called);
}

engine::Task OpponentController::partnerCall() {
    const int caller = seat_.ownPartner;
    double delay =
        seat_.drawnCallDelay ? whole(2, 6) : table_->terms().VitesseZibsQuandSigneAdverse;
    std::ostringstream line;
    line << "seat " << caller << " saw its partner's sign and calls in " << delay << " s";
    engine::console(line.str());
    co_await pace(delay);
    // As in counterCall, only a caller still active after the delay speaks, and its own four of a
    // kind is checked at that moment to choose the bubble.
    bool called = table_->seatState(caller) == 1;
    if (called) table_->bulle(caller, table_->holdsFour(caller) ? BubbleKind::DZ : BubbleKind::Z);
    nextStep(called);
}

engine::Task OpponentController::nextStep(bool afterCall) {
    // Even a wait of zero goes through pace(), which stands still during a pause; this is what
    // holds the next step back.
    if (afterCall) co_await pace(0);
    Mvt();
}

}  // namespace zibs
