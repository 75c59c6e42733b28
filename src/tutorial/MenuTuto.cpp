/*
 * Hands a press on to the root's openStep(); TutoStep itself is not changed.
 */
#include "tutorial/MenuTuto.h"

#include "tutorial/GameTable.h"

namespace zibs::tuto {

void MenuTuto::ready() {
    pressed.connect(lifetime(), [this] { _on_MenuButton_pressed(); });
}

void MenuTuto::_on_MenuButton_pressed() {
    GameTable::of(*this).openStep();
}

}  // namespace zibs::tuto
