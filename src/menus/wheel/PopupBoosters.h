#pragma once

// The boosters popup of the main menu: the day's free spin (reached through the menu's
// wheel button), the extra spin a rewarded video unlocks, its own wheel and Back. Owned
// by the main menu's node tree.

#include <string>

#include "engine/Control.h"
#include "engine/Require.h"

namespace engine {
class AdvertNode;
}

namespace zibs {

class PopupBoosters : public engine::Control {
  public:
    using Control::Control;

    bool RoueBoostPub = false;

    void ready() override;

  private:
    void findParts();
    void connectAdvert();
    void loading();
    void failed();
    void loaded();
    void pubPressed();
    void rewarded();
    void closed();
    void openWheel();
    void back();
    void offButton(const std::string& button, const std::string& tinted);
    void pubLabel(const std::string& key);

    engine::NodeParts parts_;
    engine::AdvertNode* advert_ = nullptr;
};

}  // namespace zibs
