#pragma once

#include <functional>
#include <string>

#include "engine/Control.h"

namespace zibs {

class TopMenu;

// The round result popup: what happened, the match score with both sides' faces, the
// sixteen hand cards, the stars or challenge points a won match earned, and the way on.
class Popup : public engine::Popup {
  public:
    Popup() : engine::Popup("Popup") {}

    // This round ended the match (a side has 5 points, or it was an adventure tutorial level).
    bool fdp = false;
    // This round ended the challenge (the opponents won a match, or the final was won).
    bool fdt = false;
    // A screen change was asked for from this screen: every later request is ignored.
    bool loadingScene = false;

    // Opened by the settlement once the round is settled. `step` is the opponent pair; the
    // popup reads the pair from the settings, which hold the same value.
    void pop(int parleur, const std::string& message, bool reussite, int score1, int score2,
             int step);

    // Changes screen unless a change was already asked for; true when this one is made.
    bool changeScene(const std::string& path);
    // Leaves a finished match for `path`, after the interstitial advert when there is one.
    void leaveMatch(const std::string& button, bool loaded, const std::string& path);
    // Continue at the end of a challenge.
    void endChallenge();

    using TextLookup = std::function<std::string(const std::string& key)>;

    // What a round ended by, for the sentence of the popup.
    struct RoundEnd {
        int parleur = 0;             // seat 0 to 3 of the caller
        std::string message;         // "Z", "DZ", "CZ" or "ZE"
        bool reussite = false;       // the call was right (seats 0 and 2)
        bool partnerCaught = false;  // an opponent caught the partner's sign
        bool humanHadFour = false;   // four of a kind at the last press of make-a-sign
    };
    static std::string resultSentence(const RoundEnd& end, const TextLookup& text);
    // The title by game mode: the challenge round, training, or the adventure level.
    static std::string resultHeader(int tournoi, int tournoiStep, int aventureLevelNow,
                                    const TextLookup& text);

    // Faces of side 1 (`Nous`) and of the pair (`Eux<pair>`) by the score.
    struct FaceFrames {
        int nous = 1;
        int eux = 4;
        bool operator==(const FaceFrames&) const = default;
    };
    static FaceFrames faceFrames(int score1, int score2);

    void ready() override;

  private:
    std::string text(const std::string& key) const;
    TopMenu* topMenu() const;
    void labelColumns();
    void headerAndFlight(int score1, int score2);
    void challengeFlight(int score1, int score2);
    void adventureFlight(int score1, int score2);
    void starFlight(int diffScore, int step, int currentStar);
    void sentence(int parleur, const std::string& message, bool reussite);
    void matchEnd(int score1, int score2);
    void tutorialLevel();
    void showScore(int score1, int score2);
    void showCards();
    bool partnerWasCaught() const;
    bool humanHadFour() const;
    void openRecap();
    void openLives();
};

}  // namespace zibs
