/*
 * Draws one cell of a texture cut into hframes by vframes and maps named properties onto the
 * sprite's fields. Drawing reads those fields afresh on each call, so a change shows the next time
 * it runs; property names not handled here go on to Node.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace engine {

void Sprite::setFrame(int f) {
    // A damaged sheet size may be huge: the frame count is reckoned without overflow.
    long long frames = static_cast<long long>(std::max(1, hframes)) * std::max(1, vframes);
    // With 4 by 2 frames the last index is 7, so 9 becomes 7 and -1 becomes 0.
    frame_ = static_cast<int>(std::clamp<long long>(f, 0, frames - 1));
}

void Sprite::draw(Renderer& r, const Transform& t) {
    if (texture.empty()) return;
    TextureInfo tex = r.texture(texture, picture_);
    if (!tex.texture) return;
    int cols = std::max(1, hframes), rows = std::max(1, vframes);
    int w = tex.width / cols, h = tex.height / rows;
    // Frames count along a row, then down: frame 5 of a 64x32 sheet cut 4 by 2 is column 1, row 1,
    // so the cell starts at (16, 16) and is 16x16.
    int src[4] = {(frame_ % cols) * w, (frame_ / cols) * h, w, h};
    Vec2 at = centered ? Vec2{-w / 2.0, -h / 2.0} : Vec2{};
    r.drawTexture(tex, src, t, at + offset, {static_cast<double>(w), static_cast<double>(h)});
}

bool Sprite::setProperty(std::string_view n, const Value& v) {
    if (n == "frame")
        frame_ = std::max(0, static_cast<int>(asNumber(v)));
    else if (n == "texture")
        texture = asString(v);
    else if (n == "hframes")
        hframes = std::max(1, static_cast<int>(asNumber(v)));
    else if (n == "vframes")
        vframes = std::max(1, static_cast<int>(asNumber(v)));
    else if (n == "centered")
        centered = asBool(v);
    else if (n == "offset")
        offset = asVec2(v);
    else
        return Node::setProperty(n, v);
    return true;
}

bool Sprite::getProperty(std::string_view n, Value& out) const {
    if (n == "frame")
        out = static_cast<double>(frame_);
    else if (n == "texture")
        out = texture;
    else if (n == "hframes")
        out = static_cast<double>(hframes);
    else
        return Node::getProperty(n, out);
    return true;
}

bool Sprite::tapPoint(Vec2& out) const {
    out = globalTransform().origin;
    return true;
}

}  // namespace engine
