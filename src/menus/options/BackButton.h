#pragma once

// The menus' back button: returns to the main menu, unless it carries the one-press ignore
// mark, which only that press clears. `BackButton4` keeps the label the screen gives it at
// its natural size however the button is scaled. Owned by its screen's tree.
#include <memory>

#include "engine/Button.h"

namespace engine {
class Label;
}

namespace zibs {

class BackButton : public engine::Button {
  public:
    BackButton() : Button("BackButton") {}

    // A marked button also answers while its screen is paused; its next press only clears
    // the mark.
    void setIgnoreMark(bool marked);
    bool ignoreMark() const { return ignoreMark_; }

    void _on_BackButton_pressed();

    void ready() override;

  protected:
    virtual void labelOnEntry();

  private:
    bool ignoreMark_ = false;
};

class BackButton4 : public BackButton {
  public:
    void process(double dt) override;

  protected:
    void labelOnEntry() override {}

  private:
    // Found once rather than by name every frame; the lifetime says whether it still lives.
    engine::Label* label();
    engine::Label* label_ = nullptr;
    std::weak_ptr<bool> labelAlive_;
};

}  // namespace zibs
