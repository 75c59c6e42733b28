#pragma once

// The root of the tutorial screen: the table of the lessons, with the step `TutoStep` that
// decides what each control does. It deals fixed decks against opponent pair 0 and keeps
// no score. Owned by the screen's tree; its components find it with `of`.
#include <array>
#include <string>

#include "engine/Task.h"
#include "table/round/ControlCaptions.h"
#include "table/round/RoundTable.h"

namespace engine {
class AnimationPlayer;
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace zibs::tuto {

class Audio;
class Bulle;
class Button;
class Chrono;
class PopupSigne;
class PopupTuto;

// The nodes of the tutorial screen its components reach, found once at start-up.
struct TutoNodes {
    Button* startNext = nullptr;
    engine::Button* faireSigne = nullptr;
    std::array<engine::Button*, 3> calls{};  // Zib's, Double Zib's, Contre Zib's
    Chrono* chrono = nullptr;
    Bulle* bulle = nullptr;
    PopupTuto* popupTuto = nullptr;
    PopupSigne* popupSigne = nullptr;
    Audio* audio = nullptr;
    engine::Label* hintLabel = nullptr;
    engine::AnimationPlayer* pop = nullptr;
    engine::AnimationPlayer* cardsToMiddle = nullptr;
    engine::AnimationPlayer* cardsToSide = nullptr;
    engine::AnimationPlayer* pushButtons = nullptr;
    engine::AnimationPlayer* shake = nullptr;
    engine::AnimationPlayer* timerAnimation = nullptr;
    std::array<engine::Sprite*, 3> heads{};  // Scene/Player1 to Player3
    ControlCaptions captions;
};

class GameTable : public RoundTable {
  public:
    GameTable();

    static GameTable& of(engine::Node& component);

    int TutoStep = 1;

    // With `start` set, sets the table up and deals the step's deck; otherwise one
    // computer exchange pass.
    engine::Task TutoGame();
    void adversaires(int step);

    const TutoNodes& nodes() const { return nodes_; }
    // The head sprite of seat 1, 2 or 3.
    engine::Sprite& head(int seat) const;
    // The human's four cards, or another seat's, are of one value.
    bool holdsFour(int seat) const;

    // A hint popup with one of the `TutoMiniPop` texts; the long one plays at half speed.
    void hint(const std::string& key, double speed = 1);
    // The well-done popup.
    void wellDone();
    // Pauses the screen and opens the step popup on the current step.
    void openStep();
    void setStep(int step);
    std::string text(const std::string& key) const;

    engine::Vec2 opponentCards() const override { return {150, 297.5}; }
    void playCue(const std::string& cue) override;

    void ready() override;

  protected:
    engine::Task game() override { return TutoGame(); }

  private:
    void setUp();
    void hideOverlays();
    void captionControls();
    engine::Task pass();

    TutoNodes nodes_;
};

}  // namespace zibs::tuto
