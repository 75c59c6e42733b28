#pragma once

#include "engine/Control.h"
#include "menus/recaps/LadderView.h"
#include "table/popups/RecapPopup.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace zibs {

// The challenge ladder over a round result popup: the six steps with their scores, the
// step just played and the points won. Owned by the table screen or the tutorial's.
class RecapScore : public RecapPopup {
  public:
    RecapScore() : RecapPopup("PopupRecap") {}

    // Fills the ladder from the save record; the result popup's recap button shows it.
    void affichage();
    // Fills and shows the ladder over the result popup, which stops taking taps meanwhile.
    void open() override;
    // Closes the ladder and puts the result popup back exactly as it was.
    void _on_Retour_released();

    void ready() override;

  private:
    LadderView ladder_;
    engine::Label* header_ = nullptr;
    engine::Node* topMenu_ = nullptr;
    engine::Node* result_ = nullptr;
    engine::Node* opacity_ = nullptr;
    engine::AnimationPlayer* buttons_ = nullptr;
};

}  // namespace zibs
