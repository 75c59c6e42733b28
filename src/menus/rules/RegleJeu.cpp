#include "menus/rules/RegleJeu.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "menus/mainmenu/ScreenRequest.h"
#include "services/ConfigManager.h"
#include "services/Services.h"

namespace zibs {

void RegleJeu::ready() {
    engine::require<engine::Label>(*this, "Header/Label").text = localText(*this, "RegleHeader");
    engine::require<engine::Label>(*this, "BackButton/Label").text = localText(*this, "BackButton");
    auto& french = engine::require<engine::Node>(*this, "ReglesFrancais");
    auto& english = engine::require<engine::Node>(*this, "EnglishRules");
    // A language with no rules of its own (the text table knows four) shows neither block.
    const Language langue = config(*this).language();
    french.setVisible(langue == Language::French);
    english.setVisible(langue == Language::English);
}

void TutoRegleJeu::ready() {
    RegleJeu::ready();
    auto& tutoriel = engine::require<engine::Button>(*this, "Tutoriel");
    engine::require<engine::Label>(tutoriel, "Label").text = localText(*this, "TutoButton0");
    tutoriel.pressed.connect(lifetime(), [this] { _on_Tutoriel_pressed(); });
}

// A screen change that is refused says so on the console, and the player stays here.
void TutoRegleJeu::_on_Tutoriel_pressed() {
    requestScreen(*this, loadingScene_, "Scenes/Tutoriel");
}

}  // namespace zibs
