#include "menus/options/BackButton.h"

#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "services/Services.h"

namespace zibs {

void BackButton::ready() {
    pressed.connect(lifetime(), [this] { _on_BackButton_pressed(); });
    labelOnEntry();
}

void BackButton::labelOnEntry() {
    if (auto* label = findAs<engine::Label>("Label")) label->text = localText(*this, "BackButton");
}

void BackButton::setIgnoreMark(bool marked) {
    ignoreMark_ = marked;
    pauseMode = marked ? engine::PauseMode::Process : engine::PauseMode::Inherit;
}

void BackButton::_on_BackButton_pressed() {
    if (ignoreMark_) {
        setIgnoreMark(false);
        return;
    }
    if (tree()) tree()->changeScene("Scenes/MainMenu");
}

engine::Label* BackButton4::label() {
    if (!label_ || labelAlive_.expired()) {
        label_ = findAs<engine::Label>("Label");
        if (label_) labelAlive_ = label_->lifetime();
    }
    return label_;
}

// The label stays at its natural size and turns about its own centre, moved down by a
// tenth of the picture's height so that it sits on the button's face rather than its rim.
void BackButton4::process(double) {
    auto* label = this->label();
    if (!label || scale.x == 0 || scale.y == 0) return;
    label->scale = {1 / scale.x, 1 / scale.y};
    engine::Vec2 centre{size.x / 2, size.y / 2 + size.y * scale.y / 10};
    label->position = {centre.x - label->size.x / (2 * scale.x),
                       centre.y - label->size.y / (2 * scale.y)};
}

}  // namespace zibs
