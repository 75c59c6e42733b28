#pragma once

// The paged lesson popup: each step's text cut into pages, read with the arrows; the page
// after the last runs the step's exit. Its quit button leaves for the main menu at any
// step. Owned by the tutorial screen's tree.
#include <optional>
#include <string>
#include <vector>

#include "engine/Control.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace zibs::tuto {

class GameTable;

class PopupTuto : public engine::Popup {
  public:
    PopupTuto() : Popup("PopupTuto") {}

    int step = 0;
    int i = 0;
    int imax = 0;
    std::string lastText;
    // 1 Normal, 2 Expert; none before the choice of step 9.
    std::optional<int> level;

    void pop();
    void affichage(const std::string& text, int page);
    void _on_Droite_released();
    void _on_Gauche_pressed();
    void _on_Quitter_released();
    void _on_Normal_pressed();
    void _on_Difficile_pressed();

    void ready() override;

  private:
    // The text the arrows page through at the current step.
    std::string pagedText() const;
    void chooseLevel(int chosen);
    void exitStep();
    void resume();
    void toMainMenu();
    void hideParts(std::initializer_list<engine::Node*> parts);
    void showParts(std::initializer_list<engine::Node*> parts);

    GameTable* table_ = nullptr;
    engine::Label* header_ = nullptr;
    engine::Label* texte_ = nullptr;
    engine::Button* gauche_ = nullptr;
    engine::Button* droite_ = nullptr;
    engine::Button* normal_ = nullptr;
    engine::Button* difficile_ = nullptr;
    bool loadingScene_ = false;
};

}  // namespace zibs::tuto
