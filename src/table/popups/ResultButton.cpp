/*
 * Passes a press on to the derived button's act, unless the popup two levels up has loadingScene
 * set.
 */
#include "table/popups/ResultButton.h"

#include "engine/Require.h"
#include "table/popups/Popup.h"

namespace zibs {

void ResultButton::ready() {
    popup_ = &engine::require<Popup>(*this, "../..");
    pressed.connect(lifetime(), [this] { onPressed(); });
}

void ResultButton::onPressed() {
    if (popup_->loadingScene) return;
    act(*popup_);
}

}  // namespace zibs
