#pragma once

#include <random>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

// A simple emitter: pieces of a picture thrown upward that fall and fade.
class Particles : public Node {
  public:
    explicit Particles(std::string name = "Particles") : Node(std::move(name)) {}

    // Far more particles than any screen throws; each one is drawn every frame.
    static constexpr int kMaxAmount = 1000;

    std::string texture;
    int hframes = 1;
    int amount = 40;  // 0 to kMaxAmount through setProperty
    double lifetime = 2;
    Vec2 spread{300, 20};  // area the pieces start in
    double speed = 250;
    double gravity = 300;
    bool emitting = true;

    void advance(double dt) override;
    double wakeIn() const override;
    void draw(Renderer& r, const Transform& t) override;
    bool setProperty(std::string_view n, const Value& v) override;

  private:
    struct Flake {
        Vec2 at, velocity;
        double age = 0, spin = 0, angle = 0;
        int frame = 0;
    };
    void spawn(Flake& p);

    std::vector<Flake> pieces_;
    std::minstd_rand gen_{7};
    PictureHandle picture_;
};

}  // namespace engine
