#pragma once

// Paints frames of the tree onto a target that keeps its pixels: a frame that draws the
// same as the last is skipped, and in partial mode only the screen areas whose drawing
// changed are drawn again; what is off the window or wholly under something opaque is
// not drawn at all. Owned by a window or canvas.

#include <chrono>
#include <utility>
#include <vector>

#include "engine/BaseLayer.h"
#include "engine/Color.h"
#include "engine/DrawList.h"

namespace engine {

class Node;
class Renderer;

class FramePainter {
  public:
    FramePainter(Renderer& r, Color background) : r_(r), background_(background), base_(r) {}

    // Clipped redraws of a scaled picture may sample it a fraction of a pixel apart from a
    // whole redraw; the window accepts that, pictures compared pixel by pixel do not.
    bool partial = false;
    // In partial mode, what lies still below what changes is kept as a picture of its own
    // (for the software renderer, where drawing it again costs).
    bool layered = false;

    // Draws what changed; false (and nothing drawn) when the frame is the same as the last.
    bool paint(Node& root);
    // The next paint draws everything (a new or lost target, a resize, an expose).
    void invalidate() {
        whole_ = true;
        base_.drop();
    }

    long framesDrawn() const { return frames_; }
    // How many times the still layer was drawn anew.
    long layersMade() const { return base_.made(); }
    // The screen areas drawn since the last call: what a copy of the target must carry.
    std::vector<ScreenRect> takeDrawn() { return std::exchange(drawn_, {}); }

  private:
    void recordFrame(Node& root);
    // Leaves out what is off the window or wholly covered, and tells the tree what shows.
    void dropUnseen(Node& root);
    void drawWhole();
    void drawAreas(const std::vector<ScreenRect>& areas, std::size_t fromBase);

    Renderer& r_;
    Color background_;
    DrawList last_, next_;
    BaseLayer base_;
    // Who showed on the last frame, and who drew only outside the window.
    std::vector<const Node*> shown_, offWindow_;
    std::vector<Placement> placed_;
    std::vector<ScreenRect> drawn_;
    bool whole_ = true;
    long frames_ = 0;
    // Numbers the passes that mark nodes. It starts at the clock's nanoseconds: a painter
    // made later at the same address never meets a mark an earlier one left.
    long passes_ = static_cast<long>(std::chrono::steady_clock::now().time_since_epoch().count());
};

}  // namespace engine
