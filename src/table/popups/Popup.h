#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Control.h"
#include "table/rules/BubbleKind.h"
#include "table/rules/OpponentProfile.h"

namespace engine {
class AnimationPlayer;
class Label;
class Sprite;
}  // namespace engine

namespace zibs {

class Etoile;
class Jeu;
class PopupFinTournoi;
class RecapPopup;
class SignesJoueur2;
class TopCounters;
class Zabs;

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
    void pop(int parleur, BubbleKind message, bool reussite, int score1, int score2, int step);

    // Changes screen unless a change was already asked for; true when this one is made.
    bool changeScene(const std::string& path);
    // Leaves a finished match for `path`, after the interstitial advert when there is one.
    void leaveMatch(const std::string& button, bool loaded, const std::string& path);
    // Continue at the end of a challenge.
    void endChallenge();
    // The popup's star badge goes as the player leaves.
    void hideBadge();

    using TextLookup = std::function<std::string(const std::string& key)>;

    // What a round ended by, for the sentence of the popup.
    struct RoundEnd {
        int parleur = 0;                     // seat 0 to 3 of the caller
        BubbleKind message = BubbleKind::Z;  // any kind but the murmur
        bool reussite = false;               // the call was right (seats 0 and 2)
        bool partnerCaught = false;          // an opponent caught the partner's sign
        bool humanHadFour = false;           // four of a kind at the last press of make-a-sign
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
    // The frame of a score's digit in the digit sheet.
    static int scoreFrame(int score);
    // The index in the deck of the card that `Carte<sprite>` shows.
    static int cardShownAt(int sprite);

    void ready() override;

  private:
    std::string text(const std::string& key) const;
    void findParts();
    void labelEverything();
    void headerAndFlight(int score1, int score2);
    void challengeFlight(int score1, int score2);
    void adventureFlight(int score1, int score2);
    void starFlight(int diffScore, int step, int currentStar);
    void sentence(int parleur, BubbleKind message, bool reussite);
    void matchEnd(int score1, int score2);
    void tutorialLevel();
    void showScore(int score1, int score2);
    void showCards();
    bool partnerWasCaught() const;
    bool humanHadFour() const;
    void openRecap();
    void openLives();

    // What the popup fills in and what it reads around it, found once.
    struct Parts {
        TopCounters* topMenu = nullptr;
        Jeu* jeu = nullptr;
        Zabs* sign = nullptr;
        SignesJoueur2* partner = nullptr;
        Etoile* stars = nullptr;
        engine::AnimationPlayer* buttons = nullptr;
        engine::Label* header = nullptr;
        engine::Label* resume = nullptr;
        engine::Node* back = nullptr;
        engine::Node* badge = nullptr;
        engine::Node* confetti = nullptr;
        RecapPopup* recap = nullptr;
        PopupFinTournoi* end = nullptr;
        std::array<engine::Label*, 4> columns{};
        engine::Sprite* scoreNous = nullptr;
        engine::Sprite* scoreEux = nullptr;
        engine::Sprite* nous = nullptr;
        std::array<engine::Sprite*, kPairCount> eux{};
        std::array<engine::Sprite*, 16> cards{};
    };
    Parts parts_;
};

}  // namespace zibs
