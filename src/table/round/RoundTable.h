#pragma once

#include <array>
#include <cstddef>

#include "engine/Node.h"
#include "engine/Task.h"
#include "engine/Vec2.h"
#include "table/rules/Selection.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

struct TableProbe;

namespace zibs {

class Jeu;

// The root of a screen where a round is played at the table: what the components both
// tables share (the deck, the human's selection, card taking, the exchange passes, the
// seats' four-of-a-kind flags) read and write. The match table and the tutorial's table
// each derive their root from it; the screen's root owns these members.
class RoundTable : public engine::Node {
  public:
    using Node::Node;

    // The round's deck with the human's selected card (`Jeu1`); set by the table's start-up.
    Jeu& deck() const;
    bool hasDeck() const { return jeu1_ != nullptr; }

    // One of the human's cards is selected (`comptSelect` at 1); `cancelSelection` closes it.
    bool selectionOpen() const { return selectionOpen_; }
    void openSelection() { selectionOpen_ = true; }

    // True until the table has been set up and dealt (`start`).
    bool startingUp() const { return start_; }
    // The next start-up sets the table up and deals again: the seats' four-of-a-kind flags
    // and the human's selection do not carry over.
    void dealAgain();

    // The human's last swap stayed within the hand or within the middle
    // (`echangeMesCartes`): the pass it asks for leaves the computers still.
    bool onlyRearranged() const { return rearranged_; }
    void noteRearranged() { rearranged_ = true; }

    // The four-of-a-kind flag of seat 1, 2 or 3 (`Player1Zibs` to `Player3Zibs`).
    bool fourMarked(int seat) const { return fours_[seatSlot(seat)]; }
    void markFour(int seat, bool marked = true) { fours_[seatSlot(seat)] = marked; }

    // Whether a middle card is still flying in, so its place refuses taps.
    MiddleFlight& middleFlight() { return middleFlight_; }

    // Asks for a computer exchange pass; the newest request takes over from a pass that is
    // still running at its next wake-up.
    void requestPass();
    // A newer request came after this running pass: it stops without acting.
    bool passTakenOver() const { return passesAsked_ != 1; }
    // A pass has ended, acted or not; the human's rearranging has been answered.
    void passEnded();
    // The passes asked for and not yet ended (`MultipleThread`).
    int passesAsked() const { return passesAsked_; }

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
    // The table's start-up found its deck.
    void useDeck(Jeu& jeu) { jeu1_ = &jeu; }
    // The table is set up and dealt: passes may act from now on.
    void dealt();
    // Seat 1, 2 or 3 as an index; any other seat counts as seat 3.
    static std::size_t seatSlot(int seat) { return seat == 1 ? 0 : seat == 2 ? 1 : 2; }

  private:
    std::array<engine::Sprite*, 8> cards_{};
    std::array<engine::Button*, 8> cardButtons_{};
    std::array<engine::Node*, 8> marks_{};
    Jeu* jeu1_ = nullptr;
    bool selectionOpen_ = false;
    bool start_ = true;
    bool rearranged_ = false;
    // Only a pass that finds it at 1 acts.
    int passesAsked_ = 0;
    std::array<bool, 3> fours_{};
    MiddleFlight middleFlight_;

    // The tests' hook for state no move of the game sets directly.
    friend struct ::TableProbe;
};

}  // namespace zibs
