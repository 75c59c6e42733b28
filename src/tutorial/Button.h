#pragma once

// The tutorial's Start/Next button: the first press starts the round; later presses renew
// the middle as the lesson allows. Owned by the tutorial screen's tree.
#include <string>

#include "engine/Button.h"

namespace zibs::tuto {

class GameTable;

class Button : public engine::Button {
  public:
    Button() : engine::Button("Start Next") {}

    // The Start and the accepted Nexts since the last deal.
    int compt = 0;
    // The press under way is an accepted Next of the first lesson.
    bool next = false;

    void _on_Button_pressed();
    void _on_CardsToSide_animation_finished();
    void caption(const std::string& key);

    void ready() override;

  private:
    void startRound();
    void sevensLesson();
    void Next();

    GameTable* table_ = nullptr;
};

}  // namespace zibs::tuto
