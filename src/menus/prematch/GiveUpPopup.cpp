/*
 * Asks the give-up question in the current mode's wording and carries out the answer. The
 * pre-match screen shows the popup and pauses the tree, so both answers have to lift that pause.
 * Yes also clears the match through progression::giveUp(), saves, and reopens the scene, which
 * builds its first view again from the cleared record.
 */
#include "menus/prematch/GiveUpPopup.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "menus/prematch/PreMatch.h"
#include "menus/progress/Progression.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"

namespace zibs {

namespace {

const char* questionOf(GameMode mode) {
    switch (mode) {
        case GameMode::Challenge:
            return "PreMatchGiveUp";
        case GameMode::Training:
            return "PreMatchGiveUp2";
        case GameMode::Adventure:
            return "PreMatchGiveUp3";
    }
    // Reached only by a value outside the three cases, which then gets the Challenge question.
    return "PreMatchGiveUp";
}

}  // namespace

void GiveUpPopup::ready() {
    engine::require<engine::Label>(*this, "Panel/Label").text =
        localText(*this, questionOf(gameMode(config(*this))));
    for (const char* answer : {"Non", "Oui"}) {
        auto& b = engine::require<engine::Button>(*this, answer);
        engine::require<engine::Label>(b, "Label").text = localText(*this, answer);
    }
    engine::require<engine::Button>(*this, "Non").pressed.connect(lifetime(), [this] {
        _on_Non_pressed();
    });
    engine::require<engine::Button>(*this, "Oui").pressed.connect(lifetime(), [this] {
        _on_Oui_pressed();
    });
}

void GiveUpPopup::_on_Non_pressed() {
    tree()->paused = false;
    hide();
}

void GiveUpPopup::_on_Oui_pressed() {
    Progress p(gameData(*this));
    progression::giveUp(p, gameMode(config(*this)));
    // giveUp() changes the record without saving it, so the save belongs here, before the screen
    // is left.
    p.save();
    tree()->paused = false;
    engine::requireRoot<PreMatch>(*this).leaveFor("Scenes/PreMatch");
}

}  // namespace zibs
