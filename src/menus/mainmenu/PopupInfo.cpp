/*
 * Fills the texts of the menu's two popups as they get ready and wires their buttons. The rules
 * popup runs the information popup's setup first and then adds its own header and text block.
 * Showing and pausing happen in `TestAd::openPopup`; the return button here undoes them.
 */
#include "menus/mainmenu/PopupInfo.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "menus/mainmenu/TestAd.h"
#include "services/ConfigManager.h"
#include "services/Services.h"

namespace zibs {

namespace {

void setText(engine::Node& from, const char* path, const char* key) {
    engine::require<engine::Label>(from, path).text = localText(from, key);
}

// The screen's data holds each text twice: French for French, English for the rest.
void showLanguageBlock(engine::Node& from, const char* french, const char* english) {
    bool inFrench = config(from).language() == Language::French;
    engine::require<engine::Node>(from, french).setVisible(inFrench);
    engine::require<engine::Node>(from, english).setVisible(!inFrench);
}

}  // namespace

void PopupInfo::ready() {
    engine::require<engine::Button>(*this, "Retour").pressed.connect(lifetime(), [this] {
        _on_Retour_released();
    });
    setText(*this, "Retour/Label", "BackButton");
    // The information popup's own content; the rules popup has none of these nodes.
    if (!find("Regles")) return;
    setText(*this, "Header/Label", "MessageHeader");
    showLanguageBlock(*this, "InfoFrancais", "InfoEnglish");
    setText(*this, "Regles/Label", "RegleHeader");
    engine::require<engine::Button>(*this, "Regles").pressed.connect(lifetime(), [this] {
        // The cast gives null under a root of another class, and the press then does nothing;
        // otherwise the change passes the menu's own `loadingScene` guard.
        if (auto* menu = dynamic_cast<TestAd*>(&engine::screenRoot(*this)))
            menu->openScreen("Scenes/RegleJeu");
    });
}

// The reverse of `TestAd::openPopup`: the bar it hid returns, the pause is lifted and the popup
// goes.
void PopupInfo::_on_Retour_released() {
    engine::require<engine::Node>(*this, "/root/SceneRoot/TopMenu").show();
    tree()->paused = false;
    hide();
}

void PopupInfo2::ready() {
    PopupInfo::ready();
    setText(*this, "Header/Label", "RegleHeader");
    showLanguageBlock(*this, "ReglesFrancais", "ReglesEnglish");
}

}  // namespace zibs
