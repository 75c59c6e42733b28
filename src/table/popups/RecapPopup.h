#pragma once

// The challenge ladder the round result popup opens over itself. The ladder is the menus'
// recap; the result popup finds it by name and drives it through this alone.
#include <string>

#include "engine/Control.h"

namespace zibs {

class RecapPopup : public engine::Popup {
  public:
    explicit RecapPopup(std::string name) : Popup(std::move(name)) {}

    // Fills and shows the ladder over the result popup, which stops taking taps meanwhile.
    virtual void open() = 0;
};

}  // namespace zibs
