#pragma once

#include <string>

#include "table/cards/Sprite17.h"

namespace zibs {

// The first middle card. Besides wandering like the others, it holds the flag that lets all
// four wander: raised when the middle has come in, lowered once it has gone out.
class Sprite16 : public Sprite17 {
  public:
    Sprite16() { setName("Sprite16"); }

    bool LetsMove = false;

    void _on_CardsToMiddle_animation_finished(const std::string& name);

    void ready() override;

  protected:
    bool letsMove() const override { return LetsMove; }
};

}  // namespace zibs
