#pragma once

#include "engine/Button.h"
#include "engine/Task.h"

namespace zibs {

class GameTable;

// The make-a-sign button: the human shows the side's sign; a facing opponent may catch
// it, and a partner facing the human answers with a call.
class Zabs : public engine::Button {
  public:
    Zabs() : Button("FaireSigne") {}

    // Whether the human held four of a kind at the last press.
    bool win0 = false;

    void ready() override;

  private:
    engine::Task press();

    GameTable* table_ = nullptr;
};

}  // namespace zibs
