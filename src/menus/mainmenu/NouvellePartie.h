#pragma once

// One of the main menu's three mode buttons (Adventure, Training, Challenge): fits itself
// to its container, takes its caption from the text table and, when pressed, chooses its
// mode in memory and opens its `SceneToLoad`. Owned by the main menu's tree.
#include <string>

#include "engine/Button.h"

namespace zibs {

class NouvellePartie : public engine::Button {
  public:
    NouvellePartie() : Button("NouvellePartie") {}

    // The screen this button opens, set per button in the screen's data.
    std::string SceneToLoad;

    void _on_Aventure_pressed();
    void _on_NouvellePartie_pressed();
    void _on_Tournoi_pressed();

    // The text key of a caption as the screen's data writes it; "" for none.
    static std::string captionKey(const std::string& dataText);

    void ready() override;
    bool setProperty(std::string_view n, const engine::Value& v) override;

  private:
    void fit();
    void choose(int tournoi);
};

}  // namespace zibs
