/*
 * Layers the tutorial's behaviour over the table's sign popup: each opening runs the base version
 * first, then hides both arrows and leaves Continue as the way on. Pressing Continue raises the
 * step held by the table, then has the table open it.
 */
#include "tutorial/PopupSigne.h"

#include "engine/Button.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "services/Services.h"
#include "tutorial/GameTable.h"
#include "tutorial/PopupTuto.h"

namespace zibs::tuto {

void PopupSigne::ready() {
    table_ = &GameTable::of(*this);
    zibs::PopupSigne::ready();
    // Kept in a member because useProfile receives its address, so the profile must outlive this
    // call.
    pair0_ = makeProfile(0, tree()->random(),
                         [this](int n) { return text("PopupSigneLabel" + std::to_string(n)); });
    useProfile(&pair0_);
    engine::require<engine::Button>(*this, "Continuer/Continuer")
        .pressed.connect(lifetime(), [this] { _on_Continuer_pressed(); });
}

void PopupSigne::tutorialButtons() {
    showNode("Fleche1", false);
    showNode("Fleche2", false);
    showNode("Continuer", true);
    setText("Continuer/Continuer/Label", text("TutoButton1"));
}

void PopupSigne::MonSigne() {
    show();
    zibs::PopupSigne::MonSigne();
    tutorialButtons();
}

void PopupSigne::TonSigne() {
    zibs::PopupSigne::TonSigne();
    tutorialButtons();
}

// The button's own behaviour has just closed the popup and let the table run: the next
// lesson pauses it again.
void PopupSigne::_on_Continuer_pressed() {
    // Step 5 leads to 6 here, and step 8 to 9.
    table_->setStep(table_->TutoStep + 1);
    table_->openStep();
}

}  // namespace zibs::tuto
