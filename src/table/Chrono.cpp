/*
 * Counts the round down in timeLeft and, at zero, either presses Next or sets off the bomb. A
 * plain stop() keeps the remaining seconds, so TopChrono() goes on from there, while ChronoStop()
 * refills them. After an explosion timeLeft stays 0, which makes the next TopChrono() load a full
 * round.
 */
#include "table/Chrono.h"

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/Audio.h"
#include "services/Services.h"
#include "table/Bulle.h"
#include "table/GameTable.h"
#include "table/StartNext.h"

namespace zibs {

GameTable& Chrono::table() const {
    return *static_cast<GameTable*>(parent());
}

// At least 1, because the tick divides by it.
int Chrono::timeChrono() const {
    return std::max(1, table().profile.TimeChrono);
}

void Chrono::ready() {
    waitTime = 1;
    oneShot = false;
    timeout.connect(lifetime(), [this] { _on_Chrono_timeout(); });
    showLeft("-");
}

void Chrono::showLeft(const std::string& s) {
    if (auto* l = findAs<engine::Label>("Node/TempsRestant")) l->text = s;
}

void Chrono::resetPicture() {
    if (auto* img = findAs<engine::Sprite>("ChronoImage")) {
        img->scale = {0.27, 0.27};
        img->position = {30, 496};
    }
}

// The full duration is loaded only when nothing is left over: stopped with 12 seconds to go, the
// count resumes at 12.
void Chrono::TopChrono() {
    if (timeLeft == 0) {
        timeLeft = timeChrono();
        if (auto* img = findAs<engine::Sprite>("ChronoImage")) img->setFrame(0);
    }
    showLeft(std::to_string(timeLeft));
    start(1);
}

void Chrono::ChronoStop() {
    resetPicture();
    if (auto* img = findAs<engine::Sprite>("ChronoImage")) img->setFrame(0);
    showLeft("-");
    stop();
    timeLeft = timeChrono();
}

void Chrono::_on_Chrono_timeout() {
    GameTable& t = table();
    --timeLeft;
    showLeft(std::to_string(timeLeft));
    int total = timeChrono();
    if (auto* img = findAs<engine::Sprite>("ChronoImage"))
        img->setFrame(20 - (20 / total) * timeLeft);
    if (timeLeft < 8) audio(*this).play("TicTac");
    if (timeLeft > 0) return;
    auto* img = findAs<engine::Sprite>("ChronoImage");
    if (ExplosionMode) {
        stop();
        if (img) img->setFrame(0);
        if (auto* p = t.animationPlayer("ExplosionMode")) p->play("ExplosionMode");
        // Seat 1 belongs to side 2 and "ZE" is worth one point, so Bulle::points() gives {0, 1}.
        if (auto* b = t.findAs<Bulle>("Bulle")) b->bulle(1, "ZE", true, false);
        audio(*this).play("Sonnerie");
        tree()->paused = true;
        return;
    }
    audio(*this).play("Dring");
    t.findAs<StartNext>("Start Next")->_on_Button_pressed();
    // oneShot is off, so the timer may tick again; starting from 0, that tick would count below
    // zero.
    timeLeft = total;
    if (img) img->setFrame(0);
}

}  // namespace zibs
