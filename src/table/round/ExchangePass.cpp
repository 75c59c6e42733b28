/*
 * Runs the computers' exchange pass as a coroutine that works on any round table through the
 * callbacks in PassSteps. Seats are drawn at random until all three have nothing left to do in a
 * row, or until another request takes over. The match table's callbacks hold Next and the timer
 * during the pass and release them afterwards.
 */
#include "table/round/ExchangePass.h"

#include <array>

#include "engine/AnimationPlayer.h"
#include "engine/SceneTree.h"
#include "services/Audio.h"
#include "services/Services.h"
#include "table/round/Chrono.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"
#include "table/round/StartNext.h"

namespace zibs {

namespace {

void beginPass(GameTable& t) {
    const TableNodes& n = t.nodes();
    n.startNext->busy();
    n.startNext->caption("GameButton1ter");
    n.chrono->resetPicture();
    // Plain stop() keeps timeLeft, so TopChrono in endPass can resume the count.
    n.chrono->stop();
    n.timerAnimation->stop(false);
}

void endPass(GameTable& t) {
    const TableNodes& n = t.nodes();
    if (t.cheatsNow()) t.deck().triche();
    audio(t).play("FinIA");
    n.startNext->disabled = false;
    n.startNext->scale = {1, 1};
    n.startNext->caption("GameButton1bis");
    n.chrono->TopChrono();
    n.timerAnimation->play("CountDown");
}

}  // namespace

// steps is taken by value so the callbacks live in the coroutine's frame across waits; the table
// is only referenced and must outlive the task.
engine::Task computerTurns(RoundTable& t, PassSteps steps) {
    t.DisplayCards(0);
    if (!t.startingUp() && !t.onlyRearranged()) {
        steps.begin();
        std::array<bool, 3> done{};
        while (true) {
            std::vector<int> remaining;
            for (int s = 1; s <= 3; ++s)
                if (!done[static_cast<std::size_t>(s - 1)]) remaining.push_back(s);
            int seat = remaining[static_cast<std::size_t>(
                t.tree()->random().whole(0, static_cast<int>(remaining.size())))];
            // The computers think before they play, and stand still while the table does.
            if (remaining.size() == 3)
                co_await engine::wait(t, steps.thinkTime(), engine::DuringPause::StandsStill);
            // A newer request has taken over.
            if (t.passTakenOver()) break;
            std::string result = steps.frozen(seat) ? "Freeze" : t.deck().IA(seat);
            // After "exchange" or "No" every seat gets another turn, so seats already done are
            // drawn again. Any other result, "Freeze" included, finishes the seat.
            if (result == "exchange" || result == "No") {
                t.DisplayCards(0);
                done = {};
            } else {
                done[static_cast<std::size_t>(seat - 1)] = true;
            }
            if (result == "zibs") t.markFour(seat);
            if (done[0] && done[1] && done[2]) {
                steps.end();
                break;
            }
        }
    }
    // Reached on every path, even when no turn was played, to balance the increment in
    // requestPass.
    t.passEnded();
}

engine::Task exchangePass(GameTable& t) {
    return computerTurns(t, {[&t] { return t.profile().TimeBeforeAction; },
                             [&t](int seat) { return t.frozen(seat); }, [&t] { beginPass(t); },
                             [&t] { endPass(t); }});
}

}  // namespace zibs
