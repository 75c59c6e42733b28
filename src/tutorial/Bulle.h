#pragma once

// The tutorial's speech bubble: it shows who called, gives the call's hint, and once its
// wait is over moves the lesson on; it keeps no score. Owned by the screen's tree.
#include "engine/Control.h"
#include "engine/Task.h"
#include "table/rules/BubbleKind.h"

namespace engine {
class Label;
}

namespace zibs::tuto {

class GameTable;

class Bulle : public engine::Control {
  public:
    Bulle() : Control("Bulle") {}

    // Each call runs its own wait; the table plays on meanwhile.
    engine::Task bulle(int joueur, BubbleKind message, bool finalite, bool affichageBulle);

    // Where the bubble goes for a speaker whose head is at `head`.
    static engine::Vec2 placeOver(int speaker, engine::Vec2 head);

    void ready() override;

  private:
    void showOver(int speaker, BubbleKind kind);
    double hintFor(int speaker, BubbleKind kind);
    void moveOn(int speaker, BubbleKind kind, bool right);

    GameTable* table_ = nullptr;
    engine::Control* image_ = nullptr;
    engine::Label* text_ = nullptr;
};

}  // namespace zibs::tuto
