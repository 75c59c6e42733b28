#pragma once

#include <array>

#include "engine/Control.h"
#include "menus/prematch/RecapView.h"
#include "menus/recaps/LadderView.h"
#include "table/rules/OpponentProfile.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zibs {

class Progress;

// The score recap of the pre-match screen: the challenge ladder in progress, or the single
// scoreboard of the Training or Adventure match in progress. Owned by the pre-match screen,
// which opens it on entering when a match of its mode is under way.
class PopupRecap : public engine::Popup, public RecapView {
  public:
    // The recap is a view of the running screen, not a pause of it.
    PopupRecap() : engine::Popup("PopupRecap") { holdsPause = false; }

    // mode is the setting `tournoi`: 0 Training, 1 Challenge, 2 Adventure. The caller
    // shows the popup afterwards.
    void affichage(int mode) override;
    // The close button of the challenge ladder.
    void _on_Retour_pressed();

    // The header and opponent pair of the match in progress of Training or Adventure.
    struct Match {
        std::string header;
        int pair = 0;
        int score1 = 0;
        int score2 = 0;
    };
    static Match trainingMatch(const Progress& p);
    static Match adventureMatch(const Progress& p);

    void ready() override;

  private:
    void ladder();
    void scoreboard(const Match& m);
    void startInProgress();

    LadderView ladder_;
    engine::Label* header_ = nullptr;
    engine::Node* backdrop_ = nullptr;
    engine::Node* retour_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Label* nousName_ = nullptr;
    engine::Label* euxName_ = nullptr;
    engine::Sprite* score1_ = nullptr;
    engine::Sprite* score2_ = nullptr;
    engine::Sprite* nous_ = nullptr;
    std::array<engine::Sprite*, kPairCount> eux_{};
};

}  // namespace zibs
