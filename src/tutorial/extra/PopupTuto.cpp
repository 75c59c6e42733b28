/*
 * Runs a lesson popup of at most two pages per step, with a single Continue button instead of
 * arrows. pop copies the table's step and shows the first page; Continue then shows the second
 * page or leaves the step. Steps 1 and 3 change the table after closing, and from step 5 on the
 * sign popup takes over.
 */
#include "tutorial/extra/PopupTuto.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "menus/mainmenu/ScreenRequest.h"
#include "tutorial/GameTable.h"
#include "tutorial/PopupSigne.h"
#include "tutorial/StepExits.h"

namespace zibs {

PopupTuto::Row PopupTuto::rowOf(int step) {
    if (step <= 2) return {"TutoHeader1", "TutoTextPop1", "TutoTextPop2"};
    if (step <= 4) return {"TutoHeader2", "TutoTextPop3", "TutoTextPop4"};
    // There is no second page from step 5 on. The Continue handler tests for those steps first, so
    // this null never reaches showPage.
    return {"TutoHeader3", "TutoTextPop5", nullptr};
}

void PopupTuto::ready() {
    using engine::require;
    table_ = &tuto::GameTable::of(*this);
    require<engine::Label>(*this, "Continuer/Label").text = table_->text("TutoButton1");
    require<engine::Label>(*this, "Quitter/Label").text = table_->text("TutoButton2");
    require<engine::Button>(*this, "Continuer").pressed.connect(lifetime(), [this] {
        _on_Continuer_released();
    });
    require<engine::Button>(*this, "Quitter").pressed.connect(lifetime(), [this] {
        _on_Quitter_released();
    });
}

void PopupTuto::showPage(const char* key) {
    engine::require<engine::Label>(*this, "Texte").text = table_->text(key);
}

void PopupTuto::pop() {
    step = table_->TutoStep;
    for (const char* small : {"PopupTuto2", "PopupTuto3"})
        engine::require<engine::Node>(*table_, small).hide();
    const Row row = rowOf(step);
    engine::require<engine::Label>(*this, "Header/Label").text = table_->text(row.header);
    showPage(row.page1);
    show();
}

void PopupTuto::close() {
    hide();
    tree()->paused = false;
    // pop shows the first page without touching this counter, so it is reset on the way out for
    // the next opening.
    page = 1;
}

void PopupTuto::_on_Continuer_released() {
    if (step >= 5) {
        // Done by hand and not through close, which would lift the pause before the sign popup
        // opens.
        hide();
        page = 1;
        table_->nodes().popupSigne->MonSigne();
        return;
    }
    if (page == 1) {
        showPage(rowOf(step).page2);
        page = 2;
        return;
    }
    close();
    // Steps 2 and 4 only close the popup.
    if (step == 1) table_->setStep(2);
    if (step == 3) tuto::leaveStep3(*table_);
}

// As the lesson popup's quit: the pause is lifted and the main menu opens.
void PopupTuto::_on_Quitter_released() {
    tree()->paused = false;
    requestScreen(*this, loadingScene_, "Scenes/MainMenu");
}

}  // namespace zibs
