/*
 * Shows the lesson of the table's current step one page at a time and decides what follows the
 * last page. pop copies the step and resets the view, the arrows move the page index, and going
 * past the last page runs exitStep. That either returns to the main menu, hands over to the sign
 * popup or lets the table run again. The copied step, the page index and the chosen level are
 * shared by all these handlers, so pop must run before the arrows are used.
 */
#include "tutorial/PopupTuto.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "menus/mainmenu/ScreenRequest.h"
#include "services/GameDataManager.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "tutorial/Chrono.h"
#include "tutorial/GameTable.h"
#include "tutorial/PopupSigne.h"
#include "tutorial/StepExits.h"
#include "tutorial/StepRules.h"

namespace zibs::tuto {

void PopupTuto::ready() {
    using engine::require;
    table_ = &GameTable::of(*this);
    header_ = &require<engine::Label>(*this, "Header/Label");
    texte_ = &require<engine::Label>(*this, "Texte");
    gauche_ = &require<engine::Button>(*this, "Gauche");
    droite_ = &require<engine::Button>(*this, "Droite");
    normal_ = &require<engine::Button>(*this, "Normal");
    difficile_ = &require<engine::Button>(*this, "Difficile");
    droite_->pressed.connect(lifetime(), [this] { _on_Droite_released(); });
    gauche_->pressed.connect(lifetime(), [this] { _on_Gauche_pressed(); });
    normal_->pressed.connect(lifetime(), [this] { _on_Normal_pressed(); });
    difficile_->pressed.connect(lifetime(), [this] { _on_Difficile_pressed(); });
    require<engine::Label>(*this, "Quitter/Label").text = table_->text("TutoButton2");
    require<engine::Button>(*this, "Quitter").pressed.connect(lifetime(), [this] {
        _on_Quitter_released();
    });
}

void PopupTuto::hideParts(std::initializer_list<engine::Node*> parts) {
    for (auto* p : parts) p->hide();
}

void PopupTuto::showParts(std::initializer_list<engine::Node*> parts) {
    for (auto* p : parts) p->show();
}

// Closing steps read the text stored by pop, while other steps look theirs up again on each page
// turn. With no level chosen yet, 0 is passed as the level.
std::string PopupTuto::pagedText() const {
    if (closingStep(step)) return lastText;
    return table_->text(pagesKey(step, level.value_or(0)));
}

// Recuts the text on each call and refreshes imax, which the right arrow relies on. An empty text
// gives imax -1, and a page outside 0 to imax shows as blank.
void PopupTuto::affichage(const std::string& text, int page) {
    std::vector<std::string> cut = pages(text);
    imax = static_cast<int>(cut.size()) - 1;
    texte_->text = page >= 0 && page <= imax ? cut[static_cast<std::size_t>(page)] : "";
}

void PopupTuto::pop() {
    GameTable& t = *table_;
    step = t.TutoStep;
    for (const char* small : {"PopupTuto2", "PopupTuto3"})
        engine::require<engine::Node>(t, small).hide();
    droite_->show();
    gauche_->hide();
    i = 0;
    hideParts({normal_, difficile_});
    texte_->show();
    // The closing text is built once per opening, before affichage below needs it through
    // pagedText.
    if (closingStep(step))
        lastText = closingText(step, Progress(gameData(*this)).opponentsSign(),
                               [&t](const std::string& key) { return t.text(key); });
    if (step == 8) {
        t.nodes().pop->playbackSpeed = 1;
        tree()->paused = true;
    }
    // Step 9 opens on the choice of level instead of a text. The right arrow stays hidden until
    // chooseLevel has a text to page through.
    if (step == 9) {
        showParts({normal_, difficile_});
        hideParts({texte_, droite_});
    } else {
        affichage(pagedText(), 0);
    }
    show();
    header_->text = t.text(headerKey(step));
}

void PopupTuto::chooseLevel(int chosen) {
    level = chosen;
    hideParts({normal_, difficile_});
    showParts({texte_, droite_});
    affichage(pagedText(), i);
}

void PopupTuto::_on_Normal_pressed() {
    chooseLevel(1);
}

void PopupTuto::_on_Difficile_pressed() {
    chooseLevel(2);
}

// With three pages imax is 2: two presses show pages 1 and 2, and the third raises the index to 3
// and leaves the step.
void PopupTuto::_on_Droite_released() {
    gauche_->show();
    ++i;
    if (i <= imax)
        affichage(pagedText(), i);
    else
        exitStep();
}

void PopupTuto::_on_Gauche_pressed() {
    // Tested before the decrement: from page 1 the popup goes back to page 0, where there is
    // nothing further left.
    if (i == 1) gauche_->hide();
    droite_->show();
    if (i > 0) --i;
    affichage(pagedText(), i);
}

void PopupTuto::resume() {
    tree()->paused = false;
}

void PopupTuto::toMainMenu() {
    // The pause is set on the tree, not on this popup, so it has to be lifted before leaving.
    resume();
    requestScreen(*this, loadingScene_, "Scenes/MainMenu");
}

void PopupTuto::_on_Quitter_released() {
    toMainMenu();
}

void PopupTuto::exitStep() {
    GameTable& t = *table_;
    if (closingStep(step)) {
        toMainMenu();
        return;
    }
    hide();
    i = -1;
    // Steps 5 and 8 return before resume, so the sign popup opens with the tree's pause left as it
    // was.
    switch (step) {
        case 5:
            t.nodes().popupSigne->MonSigne();
            return;
        case 8:
            t.nodes().popupSigne->TonSigne();
            return;
        default:
            break;
    }
    resume();
    if (step == 1) t.setStep(2);
    if (step == 3) leaveStep3(t);
    if (step == 6) leaveStep6(t);
    if (step == 9) leaveStep9(t);
}

}  // namespace zibs::tuto
