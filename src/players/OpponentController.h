#pragma once

// An opponent's controller: one behaviour step after another, turning the head, showing
// the real sign, a false sign or none, and letting a call follow a real sign. The step is
// the same on both opponent seats; the seat description says what differs. The node
// belongs to the screen's tree; it owns its table view and its figure's look.

#include <functional>
#include <memory>
#include <string>

#include "engine/AnimationPlayer.h"
#include "engine/Task.h"
#include "players/OpponentRules.h"
#include "players/OpponentSeat.h"
#include "players/PlayerTable.h"
#include "players/SeatLook.h"

namespace zibs {

class OpponentController : public engine::AnimationPlayer {
  public:
    OpponentController(std::string name, OpponentSeat seat)
        : AnimationPlayer(std::move(name)), seat_(seat) {}

    // The opponent pair, set once when the controller starts.
    int CurrentStep = 0;
    // The pose draw of the current step.
    int rando = kTurnedDraw;

    const OpponentSeat& seat() const { return seat_; }

    // Starts the chain of steps at once, against pair `pair`.
    void begin(int pair, std::unique_ptr<PlayerTable> table, std::unique_ptr<SeatLook> look);

    // How the controller starts once its screen is built: the screen that makes it gives it
    // its view of the table and its seat's look. Without one it waits for begin().
    using Start = std::function<void(OpponentController&)>;
    void startWith(Start start) { start_ = std::move(start); }
    void ready() override;

    // One behaviour step; it ends by starting the next one.
    engine::Task Mvt();

  private:
    StepSign signThisStep();
    OpponentCall callAfter(const StepSign& sign);
    engine::Task counterCall();
    engine::Task partnerCall();
    // After a call the next step starts only when the table runs again.
    engine::Task nextStep(bool afterCall);
    engine::WaitAwaiter pace(double seconds);
    int whole(int from, int below);

    OpponentSeat seat_;
    Start start_;
    std::unique_ptr<PlayerTable> table_;
    std::unique_ptr<SeatLook> look_;
};

}  // namespace zibs
