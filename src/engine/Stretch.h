#pragma once

// Stretches the table's frame onto a window of another size, one changed area at a time.
// Every window pixel is filtered from the frame by the same rule whichever area brings it,
// so areas stretched apart meet without a seam. Used by the window; owns no pixels.

#include <cstdint>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

// 32-bit pixels with a pitch in pixels.
struct Pixels {
    std::uint32_t* data = nullptr;
    int w = 0, h = 0, pitch = 0;
};

class Stretch {
  public:
    // The frame of frameW x frameH drawn letterboxed into a window of windowW x windowH.
    Stretch(int frameW, int frameH, int windowW, int windowH);

    // Where the frame lands in the window, in window pixels.
    ScreenRect viewport() const { return view_; }
    // The frame pixels that the window pixels `windowArea` are filtered from.
    ScreenRect sourceOf(const ScreenRect& windowArea) const;
    // The window pixels a change of the frame area `frameArea` reaches.
    ScreenRect windowAreaOf(const ScreenRect& frameArea) const;
    // Fills `windowArea` of the window from `source`, which holds the frame pixels of
    // `sourceArea` (at least sourceOf(windowArea)). Each channel is filtered alike.
    void draw(const Pixels& source, const ScreenRect& sourceArea, Pixels& window,
              const ScreenRect& windowArea) const;

  private:
    // Sampling along one axis: the first of the two frame pixels and the second's weight
    // (0..256) for each window pixel of the viewport.
    struct Tap {
        int first;
        int weight;
    };
    static std::vector<Tap> taps(int frame, int window);

    int frameW_, frameH_;
    ScreenRect view_;
    std::vector<Tap> across_, down_;
    // Frame rows stretched across, kept between calls to spare the allocations.
    mutable std::vector<std::uint16_t> acrossRows_;
};

}  // namespace engine
