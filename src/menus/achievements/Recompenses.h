#pragma once

// The achievements screen's grid: fourteen chests of one track's page, the selection and
// its description, and the unlock popups that present what the entry check newly met,
// the last of the queue first. Owned by the achievements screen's tree.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Control.h"
#include "menus/achievements/AchievementRules.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace zibs {

class Recompenses : public engine::Control {
  public:
    Recompenses() : Control("Recompenses") {}

    // (track, achievement number) pairs waiting for their popup.
    std::vector<std::pair<Track, int>> queue;

    void page1(Track diff);
    void page2(Track diff);
    void delock();
    void SelectionDisplay(int number, engine::Button& button);
    void _on_BackButton_pressed();

    void ready() override;
    void process(double dt) override;

  private:
    void drawPage(Track diff, int second);
    // The achievement held at position p (1 to 14) of the shown page; 0 for none.
    int heldAt(int p) const;
    std::string description(int n) const;
    void showPicture(int p, bool pressed);
    void finishUnlocks();
    void buildPopupAnimations();

    Track track_ = Track::Normal;
    int second_ = 0;  // 0 on page 1, 1 on page 2
    int selected_ = 0;
    double sparkleTime_ = 0;
    // The twinkling sparkle, found once; the lifetime says whether it still lives.
    engine::Node* sparkleNode_ = nullptr;
    std::weak_ptr<bool> sparkle_;
};

}  // namespace zibs
