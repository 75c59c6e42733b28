#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

// A picture, or one frame of a picture cut into a grid, drawn centred on its position.
class Sprite : public Node {
  public:
    explicit Sprite(std::string name = "Sprite") : Node(std::move(name)) {}

    std::string texture;
    int hframes = 1;
    int vframes = 1;
    bool centered = true;
    Vec2 offset;

    int frame() const { return frame_; }
    void setFrame(int f);

    void draw(Renderer& r, const Transform& t) override;
    bool setProperty(std::string_view n, const Value& v) override;
    bool getProperty(std::string_view n, Value& out) const override;
    bool tapPoint(Vec2& out) const override;

  private:
    int frame_ = 0;
    PictureHandle picture_;
};

}  // namespace engine
