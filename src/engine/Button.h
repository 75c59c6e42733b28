#pragma once

#include <memory>
#include <vector>

#include "engine/Control.h"

namespace engine {

class Button;

// Radio behaviour: of the toggle buttons in one group, one at most is pressed.
class ButtonGroup {
  public:
    void add(Button* b) { members_.push_back(b); }
    void remove(Button* b) { std::erase(members_, b); }
    void select(Button* b);
    const std::vector<Button*>& members() const { return members_; }

  private:
    std::vector<Button*> members_;
};

// A touch button: press (down) and release events, a disabled state, and a toggle mode.
class Button : public Control {
  public:
    explicit Button(std::string name = "Button") : Control(std::move(name)) {}
    ~Button() override;

    bool disabled = false;
    bool toggleMode = false;
    bool pressedState = false;  // a toggle's state

    void setGroup(std::shared_ptr<ButtonGroup> g);
    const std::shared_ptr<ButtonGroup>& group() const { return group_; }

    Signal<> down;     // pointer pressed on it
    Signal<> up;       // pointer released after a press on it
    Signal<> pressed;  // released inside: the usual "pressed"
    Signal<bool> toggled;

    void setPressed(bool p);

    bool hitTest(Vec2 global) const override;
    void pointerDown(Vec2 global) override;
    void pointerUp(Vec2 global, bool inside) override;
    void draw(Renderer& r, const Transform& t) override;
    bool setProperty(std::string_view n, const Value& v) override;
    bool getProperty(std::string_view n, Value& out) const override;

  private:
    std::shared_ptr<ButtonGroup> group_;
    bool held_ = false;
};

// A horizontal slider from minValue to maxValue in steps.
class Slider : public Control {
  public:
    explicit Slider(std::string name = "Slider") : Control(std::move(name)) {}

    double minValue = 0;
    double maxValue = 100;
    double step = 1;
    bool editable = true;

    double value() const { return value_; }
    // Sets the value (snapped and clamped); emits valueChanged when it changed.
    void setValue(double v);
    Signal<double> valueChanged;

    bool hitTest(Vec2 global) const override { return editable && contains(global); }
    void pointerDown(Vec2 global) override;
    void pointerDrag(Vec2 global) override;
    void draw(Renderer& r, const Transform& t) override;
    bool setProperty(std::string_view n, const Value& v) override;

  private:
    double value_ = 0;
};

}  // namespace engine
