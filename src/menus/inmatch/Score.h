#pragma once

// The table's menu button: opens the in-match menu over the paused table. A child of the
// table screen.

#include "engine/Button.h"

namespace engine {
class AnimationPlayer;
}

namespace zibs {

class PopupMenu;

class Score : public engine::Button {
  public:
    Score() : engine::Button("Score") {}

    void ready() override;

  private:
    void open();

    PopupMenu* menu_ = nullptr;
    engine::AnimationPlayer* pushButtons_ = nullptr;
};

}  // namespace zibs
