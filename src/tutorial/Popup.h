#pragma once

// The tutorial's round result popup: what ended the round, both sides' scores and faces,
// the sixteen dealt cards and, in a Challenge, the star counter, its flight and the ladder.
// No step opens it; it is set up with the screen. Owned by the tutorial screen's tree.
#include <functional>
#include <string>

#include "engine/Control.h"
#include "table/rules/BubbleKind.h"

namespace zibs {
class Etoile;
class RecapScore;
}  // namespace zibs

namespace zibs::tuto {

class GameTable;

class Popup : public engine::Popup {
  public:
    Popup() : engine::Popup("Popup") {}

    bool fdp = false;
    bool fdt = false;

    void pop(int parleur, BubbleKind message, bool reussite, int score1, int score2, int step);
    void _on_RecapButton_pressed();

    using TextLookup = std::function<std::string(const std::string&)>;
    // The result sentence for the caller's seat, the call and whether it was right.
    static std::string sentence(int parleur, BubbleKind message, bool reussite, bool partnerCZ,
                                const TextLookup& text);
    // The opponents' face shown: the Challenge step, or the pair in other modes; one less
    // when side 1 has won a Challenge match.
    static int faceIndex(int tournoi, int tournoiStep, int adversaire, int score1);

    void ready() override;

  private:
    void starCounter(int score1, int score2, int step);
    void faces(int score1, int score2, int face);
    void showCards();
    std::string text(const std::string& key) const;

    GameTable* table_ = nullptr;
    Etoile* stars_ = nullptr;
    RecapScore* recap_ = nullptr;
};

}  // namespace zibs::tuto
