#pragma once

// The tutorial's back button: the menus' back button with a label of natural size, named
// in the current language when the screen starts. Owned by the tutorial screen's tree.
#include "menus/options/BackButton.h"

namespace zibs::tuto {

class BackButton : public BackButton4 {
  protected:
    void labelOnEntry() override { zibs::BackButton::labelOnEntry(); }
};

}  // namespace zibs::tuto
