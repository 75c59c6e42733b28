#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

// A rectangle whose position is its top-left corner: panels, popups, containers and the
// base of labels and buttons. It may fill itself with a colour or stretch a picture, and
// may swallow the pointer so that nothing below it is touched.
class Control : public Node {
  public:
    explicit Control(std::string name = "Control") : Node(std::move(name)) {}

    Vec2 size{0, 0};
    Color color{0, 0, 0, 0};
    std::string texture;
    bool blocksInput = false;

    bool contains(Vec2 global) const;
    void draw(Renderer& r, const Transform& t) override;
    bool hitTest(Vec2 global) const override { return blocksInput && contains(global); }
    bool tapPoint(Vec2& out) const override;
    bool setProperty(std::string_view n, const Value& v) override;
    bool getProperty(std::string_view n, Value& out) const override;

  private:
    PictureHandle picture_;
};

// A control shown on demand above the screen; keeps running while the screen is paused
// when its pause mode says so (scene data).
class Popup : public Control {
  public:
    explicit Popup(std::string name = "Popup") : Control(std::move(name)) { blocksInput = true; }
    void popup() { show(); }

    // Whether the screen stays paused while this popup shows; a popup that is a view of
    // its screen, open while the screen runs, says no.
    bool holdsPause = true;
};

}  // namespace engine
