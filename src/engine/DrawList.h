#pragma once

// One frame's drawing as a list of plain commands, so that two frames can be compared and
// only the part of the screen that changed is drawn again. Owned by whoever paints frames.

#include <cstdint>
#include <vector>

#include "engine/Color.h"

struct SDL_Texture;

namespace engine {

class Node;

// A rectangle of whole logical pixels.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    bool intersects(const ScreenRect& o) const;
    ScreenRect united(const ScreenRect& o) const;
    ScreenRect clippedTo(const ScreenRect& o) const;
    long area() const { return empty() ? 0 : static_cast<long>(w) * h; }
    bool operator==(const ScreenRect&) const = default;
};

// A textured copy (texture set) or a filled rectangle (texture null), in logical units.
struct DrawCommand {
    SDL_Texture* texture = nullptr;
    std::uint64_t textureId = 0;  // compared instead of the pointer, which may be reused
    int src[4] = {0, 0, 0, 0};
    float dst[4] = {0, 0, 0, 0};  // x, y, w, h
    float centre[2] = {0, 0};     // of rotation, relative to dst's corner
    double rotation = 0;
    bool flip = false;
    Color color;          // the texture's modulation, or the fill colour
    bool opaque = false;  // hides what is below it within dst, when not turned
    bool solid = false;   // no see-through pixel in the picture (a fill: its colour's)
    ScreenRect bounds;
    const Node* node = nullptr;  // who drew it; not part of what it looks like
    // dst as worked out, before it was put on whole pixels: how far it is from landing on
    // other pixels. Not part of what it looks like either.
    float at[4] = {0, 0, 0, 0};

    // Same pixels on screen, given the same pixels below.
    bool sameAs(const DrawCommand& o) const;
    // Every pixel the command may touch, with a margin for the rasteriser's rounding.
    void computeBounds();
    // The pixels it wholly hides; empty when it hides none.
    ScreenRect hides() const;
};

// Where a node's command stood before it was put on whole pixels, and whether it is turned.
struct Placement {
    const Node* node = nullptr;
    float x = 0, y = 0, w = 0, h = 0;
    bool turned = false;
};

// How much of a command the screen shows.
enum class Sight { Shown, OffWindow, Covered };

class DrawList {
  public:
    std::vector<DrawCommand> commands;
    // Nodes that drew nothing because they are faded out wholly.
    std::vector<const Node*> faded;
    // Every command was put on whole pixels: a move shows only once a corner lands on
    // another pixel.
    bool wholePixels = false;

    void clear() {
        commands.clear();
        faded.clear();
    }
    bool sameAs(const DrawList& o) const;
    // For each command: on the screen, wholly outside it, or wholly under one opaque
    // command drawn after it.
    std::vector<Sight> sight(const ScreenRect& screen) const;
};

// The screen areas to draw again to turn `before` into `after`: the old and new places of
// what appeared, vanished, changed or moved in the drawing order; merged into a few
// rectangles. Empty when nothing changed.
std::vector<ScreenRect> damageBetween(const DrawList& before, const DrawList& after,
                                      const ScreenRect& screen);

// Merges overlapping or nearby rectangles, and everything into one past `maxRects`.
std::vector<ScreenRect> mergeRects(std::vector<ScreenRect> rects, std::size_t maxRects);

}  // namespace engine
