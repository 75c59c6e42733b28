#include "table/Player.h"

#include "engine/Button.h"
#include "table/GameTable.h"
#include "table/Jeu.h"

namespace zibs {

void Player::ready() {
    started.connect(lifetime(), [this](const std::string& n) { _on_Player_animation_started(n); });
    finished.connect(lifetime(),
                     [this](const std::string& n) { _on_Player_animation_finished(n); });
}

void Player::_on_Player_animation_started(const std::string&) {
    if (!spriteNumber) return;
    // This player lives in the table's `Animations`.
    Node* root = find("../..");
    if (!root) return;
    if (auto* b =
            root->findAs<engine::Button>("Sprite" + std::to_string(*spriteNumber) + "/TouchButton"))
        b->disabled = true;
    // The human cannot go on with a card that has just been taken away.
    auto* table = dynamic_cast<GameTable*>(root);
    if (table && table->comptSelect == 1 && table->Jeu1 && table->Jeu1->Select == spriteNumber)
        table->cancelSelection();
}

void Player::_on_Player_animation_finished(const std::string&) {
    spriteNumber.reset();
}

}  // namespace zibs
