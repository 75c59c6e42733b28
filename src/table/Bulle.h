#pragma once

#include <string>

#include "engine/Control.h"
#include "engine/Task.h"

namespace zibs {

class GameTable;

// The speech bubble, and the one settlement every call goes through: it pauses the table,
// writes the points and the match records, waits two seconds and opens the result popup.
class Bulle : public engine::Control {
  public:
    Bulle() : Control("Bulle") {}

    // Points of a settled call: {side 1, side 2}.
    static std::pair<int, int> points(int speaker, const std::string& kind, bool right);

    engine::Task bulle(int speaker, std::string kind, bool right, bool show);

  private:
    GameTable& table() const;
    void showOver(int speaker, const std::string& kind);
    void settle(int speaker, const std::string& kind, bool right, int& score1, int& score2);
    void matchRecords(int score1, int score2);
};

}  // namespace zibs
