#pragma once

// The controller of the human's partner (seat 2): it turns the partner's head, shows the
// side's sign when the partner holds four of a kind, and lets a watching opponent catch
// it. Part of the table screen's tree; it owns its table view and the partner's look.

#include <functional>
#include <memory>

#include "engine/AnimationPlayer.h"
#include "engine/Task.h"
#include "players/PlayerTable.h"
#include "players/SeatLook.h"

namespace zibs {

class SignesJoueur2 : public engine::AnimationPlayer {
  public:
    SignesJoueur2() : AnimationPlayer("SignesJoueur2") {}

    // An opponent caught the partner's sign and counter-calls it; the result popup reads it.
    bool CZ = false;
    // The partner keeps its pose for the rest of the round; its signs go on.
    bool PositionLock = false;
    // The pose draw of the current step.
    int rando = 1;

    // Starts the chain of steps at once.
    void begin(std::unique_ptr<PlayerTable> table, std::unique_ptr<SeatLook> look);

    // How the controller starts once its screen is built: the screen that makes it gives it
    // its view of the table and the partner's look. Without one it waits for begin().
    using Start = std::function<void(SignesJoueur2&)>;
    void startWith(Start start) { start_ = std::move(start); }

    // One step; it ends by starting the next one, except in the afraid pose.
    engine::Task MvtPartner();

    void ready() override;

  private:
    // The opponent that catches the sign just shown, or 0.
    int catcher();
    engine::WaitAwaiter pace(double seconds);
    int whole(int from, int below);

    std::unique_ptr<PlayerTable> table_;
    std::unique_ptr<SeatLook> look_;
    Start start_;
};

}  // namespace zibs
