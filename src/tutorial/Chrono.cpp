/*
 * Counts timeLeft down once a second and mirrors it in a label and in a sprite whose frame is the
 * number of seconds gone. TopChrono() goes on from timeLeft, so a bare stop() acts as a pause,
 * while rewind() and ChronoStop() restore the full count.
 */
#include "tutorial/Chrono.h"

#include <string>

#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/Sprite.h"
#include "tutorial/Button.h"
#include "tutorial/GameTable.h"

namespace zibs::tuto {

void Chrono::ready() {
    table_ = &GameTable::of(*this);
    image_ = &engine::require<engine::Sprite>(*this, "ChronoImage");
    left_ = &engine::require<engine::Label>(*this, "ChronoImage/TempsRestant");
    waitTime = 1;
    oneShot = false;
    timeout.connect(lifetime(), [this] { _on_Chrono_timeout(); });
    left_->text = "-";
}

void Chrono::show(int left) {
    left_->text = std::to_string(left);
    // With 15 seconds left the frame is 20 - 15 = 5; the count from 20 to 0 uses frames 0 to 20.
    image_->setFrame(kSeconds - left);
}

void Chrono::resetPicture() {
    image_->scale = {0.27, 0.27};
    image_->position = {30, 444};
}

void Chrono::rewind() {
    stop();
    timeLeft = kSeconds;
    show(kSeconds);
}

void Chrono::showCount(bool on) {
    left_->setVisible(on);
}

void Chrono::TopChrono() {
    show(timeLeft);
    start(1);
}

void Chrono::ChronoStop() {
    resetPicture();
    left_->text = "-";
    stop();
    image_->setFrame(0);
    timeLeft = kSeconds;
}

void Chrono::_on_Chrono_timeout() {
    --timeLeft;
    show(timeLeft);
    if (timeLeft > 0) return;
    // The timer repeats, so without this stop a new countdown would follow from the timeLeft
    // restored below.
    stop();
    if (table_->TutoStep == 10)
        table_->nodes().startNext->_on_Button_pressed();
    else
        table_->hint("TutoMiniPop2");
    timeLeft = kSeconds;
    image_->setFrame(0);
}

}  // namespace zibs::tuto
