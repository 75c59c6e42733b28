#pragma once

#include <array>

#include "engine/Node.h"
#include "engine/Task.h"
#include "engine/Vec2.h"
#include "table/rules/Selection.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace zibs {

class Jeu;

// The root of a screen where a round is played at the table: what the components both
// tables share (the deck, the human's selection, card taking, the exchange passes, the
// seats' four-of-a-kind flags) read and write. The match table and the tutorial's table
// each derive their root from it; the screen's root owns these members.
class RoundTable : public engine::Node {
  public:
    using Node::Node;

    Jeu* Jeu1 = nullptr;
    // 1 while one of the human's cards is selected.
    int comptSelect = 0;
    // True until the table has been set up and dealt.
    bool start = true;
    // The human's last swap stayed within the hand or within the middle.
    bool echangeMesCartes = false;
    // Computer passes asked for and not yet finished; only a pass that finds it at 1 acts.
    int MultipleThread = 0;
    bool Player1Zibs = false, Player2Zibs = false, Player3Zibs = false;
    MiddleFlight middleFlight;

    // The four-of-a-kind flag of seat 1, 2 or 3.
    bool& zibsFlag(int seat);

    // Asks for a computer exchange pass; the newest request takes over from a pass that is
    // still running at its next wake-up.
    void requestPass();
    // The card places the human can tap, in the order hand 0 to 3, middle 16 to 19.
    static constexpr std::array<int, 8> kPlaces{0, 1, 2, 3, 16, 17, 18, 19};
    // The sprite, button and selection mark of a card place (0-3, 16-19).
    engine::Sprite& card(int place) const;
    engine::Button& cardButton(int place) const;
    engine::Node& mark(int place) const;

    // The card sheet frame of the deck's card at an index.
    int PosToFrame(int index) const;
    // Draws the four cards from index `first` (0 the hand, 16 the middle).
    void DisplayCards(int first);

    // Drops the human's selection and its marks.
    void cancelSelection();
    // Where the left opponent's cards lie; the right opponent's are the mirror image.
    virtual engine::Vec2 opponentCards() const = 0;
    // Whether the opponents may use the gifted exchange rules.
    virtual bool gifted() const { return false; }
    // Plays one of the table's sound cues; a table may keep its cues to itself.
    virtual void playCue(const std::string& cue);

    // The round table of the screen `component` stands on; on any other screen a loud
    // error that stops the screen from opening.
    static RoundTable& of(engine::Node& component);

    // Finds the card places; a table's own start-up comes after it.
    void ready() override;

  protected:
    // One computer exchange pass, as this table plays it.
    virtual engine::Task game() = 0;

  private:
    std::array<engine::Sprite*, 8> cards_{};
    std::array<engine::Button*, 8> cardButtons_{};
    std::array<engine::Node*, 8> marks_{};
};

}  // namespace zibs
