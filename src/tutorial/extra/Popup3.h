#pragma once

// The mini popup of praise: one label saying "well done". No step opens it. Owned by the
// tutorial screen's tree.
#include "engine/Control.h"

namespace zibs {

class Popup3 : public engine::Control {
  public:
    Popup3() : Control("Popup3") {}

    void ready() override;
};

}  // namespace zibs
