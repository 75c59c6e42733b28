#pragma once

#include "engine/Button.h"

namespace zibs {

class GameTable;

// Start, then Next: the first press starts the round, every later press brings the next
// four middle cards from the stock ring.
class StartNext : public engine::Button {
  public:
    StartNext() : Button("Start Next") {}

    int compt = 0;

    void _on_Button_pressed();
    void _on_CardsToSide_animation_finished();
    // Disabled and squashed while the middle changes or a computer pass runs.
    void busy();
    void caption(const std::string& key);

    void ready() override;

  private:
    GameTable& table() const;
    void startRound();
    void nextMiddle();
};

}  // namespace zibs
