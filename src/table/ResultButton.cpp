/*
 * Handles a press on a result popup's button: the popup is looked up two levels above, a press
 * made while a scene is already loading is dropped, and otherwise act gets the popup.
 */
#include "table/ResultButton.h"

#include "engine/Log.h"
#include "table/Popup.h"

namespace zibs {

void ResultButton::ready() {
    pressed.connect(lifetime(), [this] { onPressed(); });
}

void ResultButton::onPressed() {
    auto* p = findAs<Popup>("../..");
    if (!p) {
        engine::console(name() + " is not on a result popup: nothing to do");
        return;
    }
    if (p->loadingScene) return;
    act(*p);
}

}  // namespace zibs
