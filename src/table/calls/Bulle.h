#pragma once

#include "engine/Control.h"
#include "engine/Task.h"
#include "table/rules/BubbleKind.h"

namespace engine {
class Label;
}

namespace zibs {

class GameTable;

// The text key of what a speaker says for a kind of call.
const char* bubbleKey(BubbleKind kind);

// The speech bubble, and the one settlement every call goes through: it pauses the table,
// writes the points and the match records, waits two seconds and opens the result popup.
class Bulle : public engine::Control {
  public:
    Bulle() : Control("Bulle") {}

    engine::Task bulle(int speaker, BubbleKind kind, bool right, bool show);

    void ready() override;
    // Where the bubble's corner goes for a speaker whose head is at `head`.
    engine::Vec2 placeOver(int speaker, engine::Vec2 head) const;

  private:
    void showOver(int speaker, BubbleKind kind);
    void settle(int speaker, BubbleKind kind, bool right, int& score1, int& score2);

    GameTable* table_ = nullptr;
    engine::Node* image_ = nullptr;
    engine::Label* text_ = nullptr;
};

}  // namespace zibs
