#pragma once

// The top bar's two counters as the table drives them: it hides the one its mode does not
// use and shows the score of the other. The bar is the menus'; the table finds it by name.
#include <string>

#include "engine/Control.h"

namespace zibs {

class TopCounters : public engine::Control {
  public:
    explicit TopCounters(std::string name) : Control(std::move(name)) {}

    // `Etoile` counts the adventure's stars, `Etoile2` the challenge's points.
    virtual void HideEtoile() = 0;
    virtual void HideEtoile2() = 0;
    virtual void SetValueEtoile(int value) = 0;
    virtual void SetValueEtoile2(int value) = 0;
    // The number the stars counter shows; "-" reads as 0.
    virtual int GetValueEtoile() const = 0;
};

}  // namespace zibs
