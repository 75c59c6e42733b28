#pragma once

namespace zibs {

// A round is settled once: the first call that settles it wins, and any call after it
// changes nothing, even if something let the paused table run again. Owned by the table.
class SettleOnce {
  public:
    // True for the first claim only.
    bool claim() {
        if (settled_) return false;
        settled_ = true;
        return true;
    }
    bool settled() const { return settled_; }

  private:
    bool settled_ = false;
};

}  // namespace zibs
