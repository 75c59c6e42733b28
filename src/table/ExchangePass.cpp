/*
 * Runs the computer players' turns as one coroutine between beginPass(), which stops the timer and
 * marks Next busy, and endPass(), which starts the timer and enables Next again. The turns end
 * once all three seats are done with no exchange in between, or break off when MultipleThread is
 * not 1. Either way the counter is lowered on leaving.
 */
#include "table/ExchangePass.h"

#include <array>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/Audio.h"
#include "services/Services.h"
#include "table/Chrono.h"
#include "table/GameTable.h"
#include "table/Jeu.h"
#include "table/StartNext.h"

namespace zibs {

namespace {

void beginPass(GameTable& t) {
    auto& button = *t.findAs<StartNext>("Start Next");
    button.busy();
    button.caption("GameButton1ter");
    if (auto* c = t.findAs<Chrono>("Chrono")) {
        c->resetPicture();
        c->stop();
    }
    if (auto* p = t.animationPlayer("TimerAnimation")) p->stop(false);
}

void endPass(GameTable& t) {
    auto& button = *t.findAs<StartNext>("Start Next");
    int compt = button.compt;
    // StepTriche holds the compt of the last triche(), so further passes within the same compt do
    // not call it again.
    if (t.profile.EchangeCarteTriche && t.Player1State != 0 && t.Player3State != 0 &&
        t.StepTriche != compt) {
        t.StepTriche = compt;
        t.Jeu1->triche();
    }
    audio(t).play("FinIA");
    button.disabled = false;
    button.scale = {1, 1};
    button.caption("GameButton1bis");
    if (auto* c = t.findAs<Chrono>("Chrono")) c->TopChrono();
    if (auto* p = t.animationPlayer("TimerAnimation")) p->play("CountDown");
}

bool& zibsFlag(GameTable& t, int seat) {
    return seat == 1 ? t.Player1Zibs : seat == 2 ? t.Player2Zibs : t.Player3Zibs;
}

}  // namespace

engine::Task exchangePass(GameTable& t) {
    t.DisplayCards(0);
    if (!t.start && !t.echangeMesCartes) {
        beginPass(t);
        std::array<bool, 3> done{};
        while (true) {
            std::vector<int> remaining;
            for (int s = 1; s <= 3; ++s)
                if (!done[static_cast<std::size_t>(s - 1)]) remaining.push_back(s);
            // The upper bound has to be exclusive: with seats 1 and 3 left, whole(0, 2) must give
            // index 0 or 1.
            int seat = remaining[static_cast<std::size_t>(
                t.tree()->random().whole(0, static_cast<int>(remaining.size())))];
            // Only a fresh set of turns waits; the two seats after the first follow at once.
            if (remaining.size() == 3) co_await engine::wait(t, t.profile.TimeBeforeAction);
            // Tested right after the wait, as a new request can arrive during it. With two passes
            // counted, the older one leaves and lowers the counter to 1 for the newer.
            if (t.MultipleThread != 1) break;
            std::string result = t.playerState(seat) == 0 ? "Freeze" : t.Jeu1->IA(seat);
            // An exchange may open a chance for a seat that was done, so all three are asked
            // again; "No" restarts them too.
            if (result == "exchange" || result == "No") {
                t.DisplayCards(0);
                done = {};
            } else {
                done[static_cast<std::size_t>(seat - 1)] = true;
            }
            if (result == "zibs") zibsFlag(t, seat) = true;
            if (done[0] && done[1] && done[2]) {
                endPass(t);
                break;
            }
        }
    }
    t.MultipleThread -= 1;
    t.echangeMesCartes = false;
}

}  // namespace zibs
