#pragma once

#include <string>

#include "engine/Require.h"
#include "table/round/TopCounters.h"

namespace zibs {

// The bar at the top of the main menu, the pre-match screen and the table: the lives
// button and the two counters, `Etoile` (adventure stars) and `Etoile2` (challenge points).
// The screens decide what the counters show; the bar only offers the operations.
class TopMenu : public TopCounters {
  public:
    TopMenu() : TopCounters("TopMenu") {}

    void HideEtoile() override;
    void HideEtoile2() override;
    void ShowEtoile();
    void ShowEtoile2();
    // A counter shows a whole number, or "-" when there is no score.
    void SetValueEtoile(int value) override;
    void SetValueEtoile(const std::string& value);
    void SetValueEtoile2(int value) override;
    void SetValueEtoile2(const std::string& value);
    // The number a counter shows; "-" reads as 0.
    int GetValueEtoile() const override;
    int GetValueEtoile2() const;

    // The number a counter text stands for: "-" and "" are 0; any other text that is not a
    // whole number is reported and read as 0.
    static int counterValue(const std::string& text);

    void ready() override;

  private:
    void setCounter(const char* counter, const std::string& text);
    int counter(const char* counter) const;
    void showCounter(const char* counter, bool shown);
    bool onPreMatchScreen() const;
    void beat();
    void openLives();

    engine::NodeParts parts_;
};

}  // namespace zibs
