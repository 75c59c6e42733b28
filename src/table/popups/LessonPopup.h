#pragma once

// The information message a tutorial level opens on. The message popup is the menus'; the
// table finds it by name and drives it through this alone.
#include <string>

#include "engine/Control.h"

namespace zibs {

class LessonPopup : public engine::Popup {
  public:
    explicit LessonPopup(std::string name) : Popup(std::move(name)) {}

    // Shows message n when the save record allows it; otherwise nothing.
    virtual void pop(int n) = 0;
};

}  // namespace zibs
