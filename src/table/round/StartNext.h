#pragma once

#include "engine/Button.h"
#include "engine/Task.h"

namespace engine {
class Label;
}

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
    void startRound();
    // The middle goes to the stock, then the next four come in and the computers play.
    engine::Task nextMiddle();

    GameTable* table_ = nullptr;
    engine::Label* label_ = nullptr;
};

}  // namespace zibs
