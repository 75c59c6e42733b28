/*
 * Gives a rectangle its hit area, its fill and stretched picture, and its scene properties,
 * handing names it does not know to Node.
 */
#include "engine/Control.h"

#include "engine/Renderer.h"

namespace engine {

// Tested in the control's own space, so its transform is taken into account. All four edges count
// as inside.
bool Control::contains(Vec2 global) const {
    Vec2 local = globalTransform().inverse(global);
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
}

void Control::draw(Renderer& r, const Transform& t) {
    if (color.a > 0) r.fillRect(t, {}, size, color);
    if (texture.empty()) return;
    TextureInfo tex = r.texture(texture, picture_);
    int src[4] = {0, 0, tex.width, tex.height};
    // Unless both sides are positive, the picture is drawn at its own size; contains still goes by
    // size.
    Vec2 sz = size.x > 0 && size.y > 0
                  ? size
                  : Vec2{static_cast<double>(tex.width), static_cast<double>(tex.height)};
    r.drawTexture(tex, src, t, {}, sz);
}

bool Control::tapPoint(Vec2& out) const {
    // The middle of the rectangle, in global coordinates.
    out = globalTransform().apply(size * 0.5);
    return true;
}

bool Control::setProperty(std::string_view n, const Value& v) {
    if (n == "size")
        size = asVec2(v);
    else if (n == "color")
        color = asColor(v);
    else if (n == "texture")
        texture = asString(v);
    else if (n == "blocks_input")
        blocksInput = asBool(v);
    else
        return Node::setProperty(n, v);
    return true;
}

bool Control::getProperty(std::string_view n, Value& out) const {
    if (n == "size")
        out = size;
    else if (n == "texture")
        out = texture;
    else
        return Node::getProperty(n, out);
    return true;
}

}  // namespace engine
