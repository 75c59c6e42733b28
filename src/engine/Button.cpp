/*
 * Turns pointer events into presses, toggles and slider values, and reports them through signals.
 * A press sets a held flag; the release reads it, flips a toggle through setPressed and emits.
 * Groups keep plain pointers to their buttons, so joining, leaving and destruction update both
 * sides. A slider turns the pointer's place into a fraction of its width and leaves snapping and
 * limits to setValue.
 */
#include "engine/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace engine {

// Calls setPressed(false), which never comes back here, so the two do not recurse. Handlers of
// toggled run inside this loop and must leave the membership alone.
void ButtonGroup::select(Button* b) {
    for (Button* m : members_)
        if (m != b && m->pressedState) m->setPressed(false);
}

Button::~Button() {
    if (group_) group_->remove(this);
}

void Button::setGroup(std::shared_ptr<ButtonGroup> g) {
    if (group_) group_->remove(this);
    group_ = std::move(g);
    if (group_) group_->add(this);
}

// The new state is stored before the group is told, so handlers of the buttons being released
// already see this one pressed. Their toggled(false) comes before this toggled(true).
void Button::setPressed(bool p) {
    if (pressedState == p) return;
    pressedState = p;
    if (p && group_) group_->select(this);
    toggled.emit(p);
}

bool Button::hitTest(Vec2 global) const {
    return !disabled && contains(global);
}

void Button::pointerDown(Vec2) {
    if (disabled) return;
    held_ = true;
    down.emit();
}

void Button::pointerUp(Vec2, bool inside) {
    if (!held_) return;
    held_ = false;
    // A handler may destroy this button, so the token is tested after an emit before any member is
    // read.
    Lifetime alive = lifetime();
    up.emit();
    if (!*alive || !inside || disabled) return;
    if (toggleMode) {
        // In a group, pressing the pressed one keeps it pressed.
        if (group_ && pressedState) {
            pressed.emit();
            return;
        }
        setPressed(!pressedState);
        if (!*alive) return;
    }
    pressed.emit();
}

void Button::draw(Renderer& r, const Transform& t) {
    Transform look = t;
    if (disabled)
        look.modulate = {static_cast<std::uint8_t>(t.modulate.r * 0.6),
                         static_cast<std::uint8_t>(t.modulate.g * 0.6),
                         static_cast<std::uint8_t>(t.modulate.b * 0.6), t.modulate.a};
    else if (held_)
        look.modulate = {static_cast<std::uint8_t>(t.modulate.r * 0.85),
                         static_cast<std::uint8_t>(t.modulate.g * 0.85),
                         static_cast<std::uint8_t>(t.modulate.b * 0.85), t.modulate.a};
    Control::draw(r, look);
}

bool Button::setProperty(std::string_view n, const Value& v) {
    if (n == "disabled")
        disabled = asBool(v);
    else if (n == "toggle_mode")
        toggleMode = asBool(v);
    else if (n == "pressed")
        setPressed(asBool(v));
    else
        return Control::setProperty(n, v);
    return true;
}

bool Button::getProperty(std::string_view n, Value& out) const {
    if (n == "disabled")
        out = disabled;
    else if (n == "pressed")
        out = pressedState;
    else
        return Control::getProperty(n, out);
    return true;
}

void Slider::setValue(double v) {
    // Steps count from minValue. Clamping comes second because rounding can overshoot: from 0 to
    // 100 in steps of 40, 100 rounds to 120 and is brought back to 100.
    if (step > 0) v = minValue + std::round((v - minValue) / step) * step;
    v = std::clamp(v, minValue, maxValue);
    if (v == value_) return;
    value_ = v;
    valueChanged.emit(v);
}

void Slider::pointerDown(Vec2 global) {
    pointerDrag(global);
}

void Slider::pointerDrag(Vec2 global) {
    Vec2 local = globalTransform().inverse(global);
    double f = size.x > 0 ? std::clamp(local.x / size.x, 0.0, 1.0) : 0;
    setValue(minValue + f * (maxValue - minValue));
}

void Slider::draw(Renderer& r, const Transform& t) {
    double mid = size.y / 2;
    r.fillRect(t, {0, mid - 5}, {size.x, 10}, Color{90, 60, 30, 255});
    double f = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    r.fillRect(t, {0, mid - 5}, {size.x * f, 10}, Color{240, 190, 60, 255});
    r.fillRect(t, {size.x * f - 12, mid - 16}, {24, 32}, Color{250, 245, 230, 255});
}

bool Slider::setProperty(std::string_view n, const Value& v) {
    // A value is snapped and clamped against the limits in force when it arrives; changing a limit
    // later does not adjust it.
    if (n == "min_value")
        minValue = asNumber(v);
    else if (n == "max_value")
        maxValue = asNumber(v);
    else if (n == "step")
        step = asNumber(v);
    else if (n == "value")
        setValue(asNumber(v));
    else if (n == "editable")
        editable = asBool(v);
    else
        return Control::setProperty(n, v);
    return true;
}

}  // namespace engine
