#include "engine/Particles.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace engine {

void Particles::spawn(Flake& p) {
    std::uniform_real_distribution<double> u(-1, 1);
    p.at = {u(gen_) * spread.x / 2, u(gen_) * spread.y / 2};
    p.velocity = {u(gen_) * speed * 0.6, -speed * (0.6 + 0.4 * (u(gen_) + 1) / 2)};
    p.age = (u(gen_) + 1) / 2 * lifetime * 0.5;
    p.spin = u(gen_) * 360;
    p.angle = 0;
    p.frame = static_cast<int>((u(gen_) + 1) / 2 * hframes) % std::max(1, hframes);
}

void Particles::advance(double dt) {
    if (!isVisibleInTree()) return;
    if (emitting && static_cast<int>(pieces_.size()) < amount) {
        pieces_.resize(static_cast<std::size_t>(amount));
        for (auto& p : pieces_) spawn(p);
    }
    for (auto& p : pieces_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.at += p.velocity * dt;
        p.angle += p.spin * dt;
        if (p.age >= lifetime) {
            if (emitting)
                spawn(p);
            else
                p.age = lifetime;
        }
    }
}

double Particles::wakeIn() const {
    if (!isVisibleInTree()) return kNever;
    if (emitting) return 0;
    for (auto& p : pieces_)
        if (p.age < lifetime) return 0;
    return kNever;
}

void Particles::draw(Renderer& r, const Transform& t) {
    if (texture.empty()) return;
    TextureInfo tex = r.texture(texture, picture_);
    if (!tex.texture) return;
    int w = tex.width / std::max(1, hframes), h = tex.height;
    for (auto& p : pieces_) {
        if (p.age >= lifetime) continue;
        Transform pt = t;
        pt.origin = t.apply(p.at);
        pt.rotation = t.rotation + p.angle;
        double fade = 1 - std::clamp(p.age / lifetime, 0.0, 1.0);
        pt.modulate.a = static_cast<std::uint8_t>(t.modulate.a * fade);
        int src[4] = {p.frame * w, 0, w, h};
        r.drawTexture(tex, src, pt, {-w / 2.0, -h / 2.0},
                      {static_cast<double>(w), static_cast<double>(h)});
    }
}

bool Particles::setProperty(std::string_view n, const Value& v) {
    if (n == "texture")
        texture = asString(v);
    else if (n == "hframes")
        hframes = std::max(1, asWhole(v));
    else if (n == "amount")
        amount = std::clamp(asWhole(v), 0, kMaxAmount);
    else if (n == "lifetime")
        lifetime = asNumber(v);
    else if (n == "spread")
        spread = asVec2(v);
    else if (n == "speed")
        speed = asNumber(v);
    else if (n == "gravity")
        gravity = asNumber(v);
    else if (n == "emitting")
        emitting = asBool(v);
    else
        return Node::setProperty(n, v);
    return true;
}

}  // namespace engine
