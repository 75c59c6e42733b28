/*
 * Loops by replaying, under the same name, whichever animation has just reported its end.
 */
#include "table/popups/MovingButtons.h"

namespace zibs {

void MovingButtons::ready() {
    finished.connect(lifetime(),
                     [this](const std::string& n) { _on_MovingButtons_animation_finished(n); });
}

void MovingButtons::_on_MovingButtons_animation_finished(const std::string& name) {
    play(name);
}

}  // namespace zibs
