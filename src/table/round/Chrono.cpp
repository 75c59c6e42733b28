/*
 * Counts the round's seconds down in a label and a clock picture. Each timeout takes one second
 * off; at zero it either starts the explosion and pauses the tree, or presses Next. TopChrono
 * starts or resumes the count, while ChronoStop halts and refills it.
 */
#include "table/round/Chrono.h"

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/Audio.h"
#include "services/Services.h"
#include "table/calls/Bulle.h"
#include "table/round/GameTable.h"
#include "table/round/StartNext.h"

namespace zibs {

int Chrono::timeChrono() const {
    // At least 1, because the timeout divides by this value.
    return std::max(1, table_->profile().TimeChrono);
}

void Chrono::ready() {
    table_ = &GameTable::of(*this);
    image_ = &engine::require<engine::Sprite>(*this, "ChronoImage");
    left_ = &engine::require<engine::Label>(*this, "Node/TempsRestant");
    restPosition_ = image_->position;
    restScale_ = image_->scale;
    waitTime = 1;
    oneShot = false;
    timeout.connect(lifetime(), [this] { _on_Chrono_timeout(); });
    showLeft("-");
}

void Chrono::showLeft(const std::string& s) {
    left_->text = s;
}

void Chrono::resetPicture() {
    image_->scale = restScale_;
    image_->position = restPosition_;
}

void Chrono::TopChrono() {
    // Only an exhausted or never started count is refilled; a timer halted by plain stop() resumes
    // from the seconds left.
    if (timeLeft == 0) {
        timeLeft = timeChrono();
        image_->setFrame(0);
    }
    showLeft(std::to_string(timeLeft));
    start(1);
}

void Chrono::ChronoStop() {
    resetPicture();
    image_->setFrame(0);
    showLeft("-");
    stop();
    timeLeft = timeChrono();
}

void Chrono::_on_Chrono_timeout() {
    GameTable& t = *table_;
    --timeLeft;
    showLeft(std::to_string(timeLeft));
    int total = timeChrono();
    // Integer arithmetic: with a total of 10, 9 seconds left give frame 2 and 0 left give frame
    // 20.
    image_->setFrame(20 - (20 / total) * timeLeft);
    if (timeLeft < 8) audio(*this).play("TicTac");
    if (timeLeft > 0) return;
    // This branch leaves timeLeft at 0, so the next TopChrono starts from the full time.
    if (ExplosionMode) {
        stop();
        image_->setFrame(0);
        t.nodes().explosion->play("ExplosionMode");
        t.nodes().bulle->bulle(1, BubbleKind::ZE, true, false);
        audio(*this).play("Sonnerie");
        tree()->paused = true;
        return;
    }
    audio(*this).play("Dring");
    t.nodes().startNext->_on_Button_pressed();
    timeLeft = total;
    image_->setFrame(0);
}

}  // namespace zibs
