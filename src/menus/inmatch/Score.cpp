/*
 * Looks up the menu and the animation player beside it once, on ready; a press then plays the
 * animation, refreshes and shows the menu, and pauses the tree.
 */
#include "menus/inmatch/Score.h"

#include "engine/AnimationPlayer.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "menus/inmatch/PopupMenu.h"

namespace zibs {

void Score::ready() {
    menu_ = &engine::require<PopupMenu>(*this, "../PopupMenu");
    pushButtons_ = &engine::require<engine::AnimationPlayer>(*this, "../Animations/PushButtons");
    pressed.connect(lifetime(), [this] { open(); });
}

void Score::open() {
    pushButtons_->play("PushButtonMenu");
    menu_->popupMenu();
    tree()->paused = true;
}

}  // namespace zibs
