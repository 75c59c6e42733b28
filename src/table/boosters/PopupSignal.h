#pragma once

// The Signal booster's reveal: a crystal ball that, tapped, bursts and shows the opponent
// pair making their real sign, with its name. A popup of the match table, owned by its
// node tree; the Boosters component opens it.

#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Require.h"

namespace zibs {

class PopupSignal : public engine::Popup {
  public:
    PopupSignal() : engine::Popup("PopupSignal") {}

    // The opponent pair, from the settings when the popup is created.
    int step = 0;
    std::vector<std::string> SignalTab;

    // Opens the reveal on its crystal ball.
    void pop();
    // Copies the pair's candidate sign names from the table's profile.
    void BuildSignalTab();

    void ready() override;

  private:
    void findParts();
    void reveal();
    int realSign() const;
    void setText(const std::string& path, const std::string& value);

    engine::NodeParts parts_;
    bool revealed_ = false;
};

}  // namespace zibs
