#pragma once

namespace zibs {

// The cheating pairs pass each other a card at most once for each middle dealt: at the end
// of the first computer pass after Start and after each Next, and only while neither
// opponent is frozen. Owned by the table for one round.
class CheatOncePerDeal {
  public:
    // `middle` counts the middles dealt so far (Start and the Nexts). True when the pair
    // cheats now; the middle then counts as used.
    bool due(bool pairCheats, bool bothActive, int middle) {
        if (!pairCheats || !bothActive || StepTriche == middle) return false;
        StepTriche = middle;
        return true;
    }
    // The middle the pair last cheated on; 0 before any.
    int StepTriche = 0;
};

}  // namespace zibs
