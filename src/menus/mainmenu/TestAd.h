#pragma once

// The main menu's root: the hub every visit to the table, the pre-match screen and the
// settings comes back to. Hands the music over, shows the star totals and the wheel badge,
// opens the menu's popups and guards its screen changes. Owned by the main menu's tree.
#include <string>

#include "engine/Control.h"

namespace zibs {

class TestAd : public engine::Control {
  public:
    TestAd() : Control("SceneRoot") {}

    // Set by the first screen change asked for from this visit; later ones do nothing.
    bool loadingScene = false;

    void _on_Infos_pressed();
    void _on_RegleDuJeu_pressed();
    void _on_Options_pressed();
    void _on_RoueFortune_pressed();
    void _on_Warning_animation_finished(const std::string& name);
    // The screens no script opens: achievements, and the rules with the tutorial button.
    void _on_Succes_pressed();
    void _on_ReglesTuto_pressed();

    // Asks for another screen behind the menu's guard; false when nothing happens.
    bool openScreen(const std::string& path);

    void ready() override;
    void process(double dt) override;

  private:
    void startMusic();
    void showStarTotals();
    bool badgeDue() const;
    void label(const std::string& path, const char* key);
    void connect(const std::string& button, void (TestAd::*handler)());
    void openPopup(const std::string& popup);

    engine::Node* badge_ = nullptr;
};

}  // namespace zibs
