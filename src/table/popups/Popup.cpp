#include "table/popups/Popup.h"

#include <algorithm>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "players/SignesJoueur2.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "table/calls/Zabs.h"
#include "table/popups/Etoile.h"
#include "table/popups/PopupFinTournoi.h"
#include "table/popups/PopupVieLink.h"
#include "table/popups/RecapPopup.h"
#include "table/round/Jeu.h"
#include "table/round/TopCounters.h"
#include "table/rules/Cards.h"
#include "table/rules/ChallengeScore.h"
#include "table/rules/MatchRecords.h"
#include "table/rules/OpponentProfile.h"

namespace zibs {

namespace {

constexpr int kLastRound = 6;
constexpr int kChallengeWon = 7;

bool sideOne(int seat) {
    return seat == 0 || seat == 2;
}

}  // namespace

std::string Popup::resultSentence(const RoundEnd& end, const TextLookup& text) {
    const std::string kind(code(end.message));
    if (end.message == BubbleKind::ZE) return text("ZE");
    bool call = end.message == BubbleKind::Z || end.message == BubbleKind::DZ;
    if (!call && end.message != BubbleKind::CZ) {
        engine::console("a round cannot end by \"" + kind + "\": no sentence");
        return "";
    }
    if (end.parleur < 0 || end.parleur > 3)
        engine::console("seat " + std::to_string(end.parleur) + " is no seat: read as an opponent");
    auto joined = [&](const char* lead) {
        return text(lead) + text(kind) + text("GamePopupLabel0");
    };
    if (sideOne(end.parleur)) {
        if (end.reussite) return call ? joined("GamePopupLabel1") : text("GamePopupLabel2");
        if (!call) return text("GamePopupLabel4");
        return end.parleur == 0 ? text("GamePopupLabel10") : joined("GamePopupLabel3");
    }
    if (call) return joined("GamePopupLabel5");
    if (end.partnerCaught) return text("GamePopupLabel6");
    if (end.humanHadFour) return text("GamePopupLabel7");
    return text("GamePopupLabel3") + " " + text("Z");
}

std::string Popup::resultHeader(int tournoi, int tournoiStep, int aventureLevelNow,
                                const TextLookup& text) {
    if (tournoi == 1) {
        // After the final is won the step reads 7; the title stays on the final.
        int round = tournoiStep == kChallengeWon ? kLastRound : tournoiStep;
        if (round < 1 || round > kLastRound) {
            engine::console("challenge round " + std::to_string(tournoiStep) +
                            " is out of range: titled as the nearest round");
            round = std::clamp(round, 1, kLastRound);
        }
        return text("GamePopupHeader" + std::to_string(round));
    }
    if (tournoi == 2) {
        if (aventureLevelNow < 0) return "Tut." + std::to_string(aventureLevelNow + 4);
        return text("Niveau") + " " + std::to_string(aventureLevelNow + 1);
    }
    return text("GamePopupHeader0");
}

Popup::FaceFrames Popup::faceFrames(int score1, int score2) {
    if (score1 < score2) return {0, 5};
    if (score1 == score2) return {1, 4};
    return {2, 3};
}

std::string Popup::text(const std::string& key) const {
    return localText(*this, key);
}

void Popup::findParts() {
    using engine::require;
    Parts& p = parts_;
    p.topMenu = &require<TopCounters>(*this, "../TopMenu");
    p.jeu = &require<Jeu>(*this, "../Jeu");
    p.sign = &require<Zabs>(*this, "../FaireSigne");
    p.partner = &require<SignesJoueur2>(*this, "../Animations/SignesJoueur2");
    p.stars = &require<Etoile>(*this, "../Animations/Etoile");
    p.buttons = &require<engine::AnimationPlayer>(*this, "../Animations/MovingButtons");
    p.header = &require<engine::Label>(*this, "Header/Label");
    p.resume = &require<engine::Label>(*this, "Column/Resume");
    p.back = &require<engine::Node>(*this, "Control/Retour");
    p.badge = &require<engine::Node>(*this, "Etoile");
    p.confetti = &require<engine::Node>(*this, "Confetti");
    p.recap = &require<RecapPopup>(*this, "../PopupRecap");
    p.end = &require<PopupFinTournoi>(*this, "../PopupFinTournoi");
    const char* columns[] = {"Toi", "Face", "Gauche", "Droite"};
    for (std::size_t i = 0; i < p.columns.size(); ++i)
        p.columns[i] = &require<engine::Label>(*this, std::string("Column/Row/") + columns[i]);
    p.scoreNous = &require<engine::Sprite>(*this, "Column/Tetes/ScoreNous");
    p.scoreEux = &require<engine::Sprite>(*this, "Column/Tetes/ScoreEux");
    p.nous = &require<engine::Sprite>(*this, "Column/Tetes/Nous");
    for (std::size_t i = 0; i < p.eux.size(); ++i)
        p.eux[i] = &require<engine::Sprite>(*this, "Column/Tetes/Eux" + std::to_string(i));
    for (std::size_t i = 0; i < p.cards.size(); ++i)
        p.cards[i] = &require<engine::Sprite>(*this, "Column/Cartes/Carte" + std::to_string(i));
}

void Popup::ready() {
    using engine::require;
    findParts();
    auto& recap = require<engine::Button>(*this, "RecapButton");
    recap.setVisible(gameMode(config(*this)) == GameMode::Challenge);
    recap.pressed.connect(lifetime(), [this] { openRecap(); });
    require<engine::Button>(*this, "LifeButton").pressed.connect(lifetime(), [this] {
        openLives();
    });
}

void Popup::pop(int parleur, BubbleKind message, bool reussite, int score1, int score2,
                int /*step*/) {
    parts_.topMenu->zIndex = 1;
    labelEverything();
    headerAndFlight(score1, score2);
    tree()->paused = true;
    sentence(parleur, message, reussite);
    matchEnd(score1, score2);
    tutorialLevel();
    showScore(score1, score2);
    showCards();
    show();
    parts_.buttons->play("PopUpButton");
}

// Labelled at each opening, not once: the player may have switched the language in the
// in-match menu since the table was built.
void Popup::labelEverything() {
    using engine::require;
    require<engine::Label>(*this, "Control/Continuer2/Continuer").text = text("PreMatchButton4");
    require<engine::Label>(*this, "Control/Retour/Label").text = text("PreMatchButton1");
    require<engine::Label>(*this, "RecapButton/Label").text = text("PopupMenuBouton1");
    for (std::size_t i = 0; i < parts_.columns.size(); ++i)
        parts_.columns[i]->text = text("GamePopupJoueur" + std::to_string(i));
}

void Popup::headerAndFlight(int score1, int score2) {
    Progress p(gameData(*this));
    GameMode mode = gameMode(config(*this));
    fdt = false;
    parts_.header->text =
        resultHeader(static_cast<int>(mode), p.challengeStep(), p.adventureLevel(),
                     [this](const std::string& k) { return text(k); });
    if (mode == GameMode::Challenge) challengeFlight(score1, score2);
    if (mode == GameMode::Adventure) adventureFlight(score1, score2);
}

// The settlement has already moved the step on and added the match to the running score.
void Popup::challengeFlight(int score1, int score2) {
    Progress p(gameData(*this));
    int step = p.challengeStep();
    if (score1 > 4 && score1 > score2) {
        int diff = score1 - score2;
        starFlight(diff, step - 1, challengeScoreBefore(p.challengeScore(), diff, step - 1));
    }
    if (score2 > 4 || (score1 > 4 && step == kChallengeWon)) {
        parts_.back->hide();
        fdt = true;
    }
}

// Only stars beyond what the counter already shows fly: a level won again with a smaller
// margin earns nothing.
void Popup::adventureFlight(int score1, int score2) {
    if (score1 <= 4 || score1 <= score2) return;
    int total = Progress(gameData(*this)).starTotal();
    int shown = parts_.topMenu->GetValueEtoile();
    if (total > shown) starFlight(total - shown, 1, shown);
}

void Popup::starFlight(int diffScore, int step, int currentStar) {
    parts_.stars->EtoileMove(diffScore, step, currentStar);
}

// The partner's controller records whether an opponent caught the partner's sign.
bool Popup::partnerWasCaught() const {
    return parts_.partner->CZ;
}

bool Popup::humanHadFour() const {
    return parts_.sign->win0;
}

void Popup::sentence(int parleur, BubbleKind message, bool reussite) {
    RoundEnd end{parleur, message, reussite, partnerWasCaught(), humanHadFour()};
    parts_.resume->text = resultSentence(end, [this](const std::string& k) { return text(k); });
}

void Popup::matchEnd(int score1, int score2) {
    fdp = false;
    if (score1 >= kPointsToWin) {
        parts_.resume->text = text("GamePopupLabel8");
        fdp = true;
        parts_.confetti->show();
    } else if (score2 >= kPointsToWin) {
        parts_.resume->text = text("GamePopupLabel9");
        fdp = true;
    }
}

// A tutorial level is a match of one round, whatever its score.
void Popup::tutorialLevel() {
    Progress p(gameData(*this));
    if (gameMode(config(*this)) != GameMode::Adventure || p.adventureLevel() >= 0) return;
    p.setMatchScore(GameMode::Adventure, 1, 0);
    p.setMatchScore(GameMode::Adventure, 2, 0);
    p.save();
    fdp = true;
}

void Popup::showScore(int score1, int score2) {
    parts_.scoreNous->setFrame(scoreFrame(score1));
    parts_.scoreEux->setFrame(scoreFrame(score2));
    int pair = config(*this).adversaire.whole();
    if (pair < 0 || pair >= kPairCount) {
        engine::console("opponent pair " + std::to_string(pair) + " is out of range: no face");
        pair = -1;
    }
    FaceFrames faces = faceFrames(score1, score2);
    parts_.nous->setFrame(faces.nous);
    for (int p = 0; p < kPairCount; ++p) {
        engine::Sprite& eux = *parts_.eux[static_cast<std::size_t>(p)];
        eux.setVisible(p == pair);
        if (p == pair) eux.setFrame(faces.eux);
    }
}

// A score beyond the digit sheet shows its last digit rather than a frame that is none.
int Popup::scoreFrame(int score) {
    return 2 * std::clamp(score, 0, kMaxMatchScore);
}

// The human's hand lies on the table with its first card on the right; the popup shows
// it as the player saw it, from the left. The other hands are never seen in an order.
int Popup::cardShownAt(int sprite) {
    return sprite < 4 ? 3 - sprite : sprite;
}

void Popup::showCards() {
    const auto& cartes = parts_.jeu->cartes();
    for (std::size_t i = 0; i < parts_.cards.size(); ++i) {
        auto card = static_cast<std::size_t>(cardShownAt(static_cast<int>(i)));
        bool held = card < cartes.size();
        parts_.cards[i]->setFrame(held ? cardFrame(cartes[card]) : kCardBack);
    }
}

// A screen that does not exist is refused before the guard is set: the popup stays usable.
bool Popup::changeScene(const std::string& path) {
    if (loadingScene || !tree()->changeScene(path)) return false;
    loadingScene = true;
    tree()->paused = false;
    return true;
}

// The lives popup owns the interstitial advert that a finished match is left through; the
// screen changes when the advert closes. Without the advert the button leaves at once.
void Popup::leaveMatch(const std::string& button, bool loaded, const std::string& path) {
    PopupVieLink* lives = livesPopup(*this, "no advert on the way to " + path);
    if (lives) {
        lives->setInterstitialPubButton(button);
        if (loaded && lives->advertPresent()) {
            lives->showPub();
            return;
        }
    }
    parts_.badge->hide();
    changeScene(path);
}

void Popup::hideBadge() {
    parts_.badge->hide();
}

void Popup::endChallenge() {
    hide();
    parts_.end->show();
    parts_.end->pop();
}

// The ladder covers the popup, which stops taking taps until the ladder is closed.
void Popup::openRecap() {
    parts_.recap->open();
}

void Popup::openLives() {
    zibs::openLives(*this, "Pop1");
}

}  // namespace zibs
