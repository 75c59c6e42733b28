#pragma once

// The statistics panel of the account page: matches, rounds and right calls of each kind,
// the player's side against the computer, read from the Expert track once at creation.
// Owned by the achievements screen's tree.
#include "engine/Control.h"

namespace zibs {

class StatGridPanel : public engine::Control {
  public:
    StatGridPanel() : Control("StatGridPanel") {}

    void ready() override;
};

}  // namespace zibs
