#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Task.h"
#include "table/rules/OpponentProfile.h"

namespace engine {
class Button;
class Label;
class Sprite;
class AnimationPlayer;
}  // namespace engine

namespace zibs {

class Jeu;

// The root of the table screen: one round, from the deal to the settlement. Everything
// that must outlive the round lives in the settings and the save record.
class GameTable : public engine::Node {
  public:
    GameTable();

    // Round state, fresh with every table screen.
    Jeu* Jeu1 = nullptr;
    int comptSelect = 0;
    bool start = true;
    bool echangeMesCartes = false;
    int MultipleThread = 0;
    bool Player1Zibs = false, Player2Zibs = false, Player3Zibs = false;
    int Player1State = 1, Player2State = 1, Player3State = 1;
    int adversaire = 0;
    OpponentProfile profile;
    int StepTriche = 0;

    // Score counters of the current mode; every write saves the record.
    int ReadScore(int side) const;
    void WriteScore(int add1, int add2);
    void DefineMode(int mode);
    void refreshLanguage();
    static void ButtonLabel(engine::Label& label);

    int PosToFrame(int index) const;
    void DisplayCards(int first);
    // The computer exchange pass; callers add 1 to MultipleThread first.
    engine::Task game();
    void para(int pair);

    // The human's selection is cancelled (Next, or a computer taking the selected card).
    void cancelSelection();
    // The card buttons of the human's hand and of the middle, by deck index.
    engine::Button* cardButton(int index) const;
    engine::Button& startNext() const;
    // One of the table's animation players (`Animations/<name>`), or none.
    engine::AnimationPlayer* animationPlayer(const std::string& name) const;
    int compt() const;
    int playerState(int seat) const;
    bool isSettled() const { return settled_; }
    void markSettled() { settled_ = true; }

    void ready() override;

  private:
    // Captions the controls; Start/Next reads Start only while the table starts up.
    void captionControls(bool startUp);
    void topBarCounters();
    std::string text(const std::string& key) const;

    bool settled_ = false;
};

}  // namespace zibs
