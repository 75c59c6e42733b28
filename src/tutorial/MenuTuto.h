#pragma once

// The tutorial's menu button: pauses the table and opens the current step's lesson again
// from its first page. Owned by the tutorial screen's tree.
#include "engine/Button.h"

namespace zibs::tuto {

class MenuTuto : public engine::Button {
  public:
    MenuTuto() : engine::Button("MenuButton") {}

    void _on_MenuButton_pressed();

    void ready() override;
};

}  // namespace zibs::tuto
