#pragma once

#include <array>
#include <string>

#include "engine/Control.h"
#include "table/rules/OpponentProfile.h"

namespace engine {
class AnimationPlayer;
class Label;
class Sprite;
}  // namespace engine

namespace zibs {

class Popup;

// The end of a challenge at the table: how far it went, the running score against the
// record, a reward and the portraits, then the main menu. Owned by the table screen.
class PopupFinTournoi : public engine::Popup {
  public:
    PopupFinTournoi() : engine::Popup("PopupFinTournoi") {}

    // The round in which the challenge ended, 1 to 6.
    int step = 0;
    // The human side won the final.
    bool victoire = false;
    // Cleared by the lives popup when the interstitial failed to load: then Continue
    // changes screen itself.
    bool Loaded = true;

    // Fills and animates the popup; the result popup's Continue has already shown it.
    void pop();

    // The round reached by the step scores of the challenge.
    struct Reached {
        int step = 0;
        bool victoire = false;
        bool operator==(const Reached&) const = default;
    };
    static Reached reached(const std::array<int, 6>& side1, const std::array<int, 6>& side2);

    void ready() override;

  private:
    void findParts();
    void showPortraits();
    void keepBestScore(int challenge);
    void roundTexts(int bestTour);
    void onContinue();
    void onLives();
    std::string text(const std::string& key) const;

    struct Parts {
        zibs::Popup* result = nullptr;
        engine::AnimationPlayer* trophy = nullptr;
        engine::Label* header = nullptr;
        engine::Label* tonScore = nullptr;
        engine::Label* tonRecord = nullptr;
        engine::Label* score = nullptr;
        engine::Label* record = nullptr;
        engine::Label* tour = nullptr;
        engine::Label* tour2 = nullptr;
        engine::Sprite* reward = nullptr;
        engine::Sprite* perso = nullptr;
        std::array<engine::Sprite*, kPairCount> pairs{};
    };
    Parts parts_;
};

}  // namespace zibs
