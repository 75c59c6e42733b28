#include "menus/intro/Intro.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Require.h"
#include "menus/mainmenu/ScreenRequest.h"

namespace zibs {

void Intro::ready() {
    auto& player = engine::require<engine::AnimationPlayer>(*this, "AnimationPlayer");
    engine::require<engine::Button>(*this, "Button").pressed.connect(lifetime(), [this] {
        _on_Button_pressed();
    });
    player.finished.connect(lifetime(), [this](const std::string& name) {
        if (name == "Plimo") toMainMenu();
    });
    player.play("Plimo");
}

void Intro::_on_Button_pressed() {
    toMainMenu();
}

// The press and the end of the splash may come in one frame: the screen changes once.
void Intro::toMainMenu() {
    requestScreen(*this, loadingScene, "Scenes/MainMenu");
}

}  // namespace zibs
