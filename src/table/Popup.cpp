/*
 * Shows the result of a settled round over the paused table and offers the ways on. pop() runs its
 * steps in a fixed order: the header and star flight come first, then the round's sentence, then
 * the match-end and tutorial checks, which may replace that sentence or set the end flag, and last
 * the score, faces and cards. The wording comes from static functions that take their values and a
 * text lookup as arguments, while mode, step and level are read from the settings and the save
 * record. Screen changes go through changeScene, which grants a single request.
 */
#include "table/Popup.h"

#include <algorithm>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "menus/TopMenu.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "table/rules/Cards.h"
#include "table/Etoile.h"
#include "table/Jeu.h"
#include "table/rules/OpponentProfile.h"
#include "table/rules/Scores.h"
#include "table/Zabs.h"

namespace zibs {

namespace {

constexpr int kLastRound = 6;
constexpr int kChallengeWon = 7;
constexpr int kHandCards = 16;

// Seats 0 and 2 are partners. Any other number answers false, so a seat outside 0 to 3 is treated
// as an opponent.
bool sideOne(int seat) {
    return seat == 0 || seat == 2;
}

void setFrame(engine::Node& from, const std::string& path, int frame) {
    if (auto* s = from.findAs<engine::Sprite>(path)) s->setFrame(frame);
}

}  // namespace

std::string Popup::resultSentence(const RoundEnd& end, const TextLookup& text) {
    const std::string& kind = end.message;
    if (kind == "ZE") return text("ZE");
    bool call = kind == "Z" || kind == "DZ";
    if (!call && kind != "CZ") {
        engine::console("a round cannot end by \"" + kind + "\": no sentence");
        return "";
    }
    if (end.parleur < 0 || end.parleur > 3)
        engine::console("seat " + std::to_string(end.parleur) + " is no seat: read as an opponent");
    // Adds no separators between the three texts, so any space must come from the texts
    // themselves. A successful "DZ" by seat 2 gives GamePopupLabel1, then the text of DZ, then
    // GamePopupLabel0.
    auto joined = [&](const char* lead) {
        return text(lead) + text(kind) + text("GamePopupLabel0");
    };
    if (sideOne(end.parleur)) {
        if (end.reussite) return call ? joined("GamePopupLabel1") : text("GamePopupLabel2");
        if (!call) return text("GamePopupLabel4");
        return end.parleur == 0 ? text("GamePopupLabel10") : joined("GamePopupLabel3");
    }
    // For the opponents' seats `reussite` is not read. After a "CZ", the caught partner is tested
    // before the human's four of a kind, so GamePopupLabel6 wins when both are set.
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
            // Clamping keeps the key within the six round titles: step 0 is titled as round 1, and
            // step 9 as round 6.
            round = std::clamp(round, 1, kLastRound);
        }
        return text("GamePopupHeader" + std::to_string(round));
    }
    if (tournoi == 2) {
        // Tutorial levels are negative and count up towards zero: level -3 reads "Tut.1" and level
        // -1 reads "Tut.3". From level 0 on, the number shown is one higher than the stored one.
        if (aventureLevelNow < 0) return "Tut." + std::to_string(aventureLevelNow + 4);
        return text("Niveau") + " " + std::to_string(aventureLevelNow + 1);
    }
    return text("GamePopupHeader0");
}

// Side 1 uses frames 0 to 2 and the pair frames 3 to 5, and in both ranges a higher frame goes
// with a better score. At 2 to 4 the result is {0, 5}: side 1 is behind and the pair is ahead.
Popup::FaceFrames Popup::faceFrames(int score1, int score2) {
    if (score1 < score2) return {0, 5};
    if (score1 == score2) return {1, 4};
    return {2, 3};
}

std::string Popup::text(const std::string& key) const {
    return localText(*this, key);
}

TopMenu* Popup::topMenu() const {
    return findAs<TopMenu>("../TopMenu");
}

void Popup::ready() {
    if (auto* l = findAs<engine::Label>("Control/Continuer2/Continuer"))
        l->text = text("PreMatchButton4");
    if (auto* l = findAs<engine::Label>("Control/Retour/Label")) l->text = text("PreMatchButton1");
    if (auto* l = findAs<engine::Label>("RecapButton/Label")) l->text = text("PopupMenuBouton1");
    if (auto* recap = findAs<engine::Button>("RecapButton")) {
        recap->setVisible(config(*this).tournoi.whole() == 1);
        recap->pressed.connect(lifetime(), [this] { openRecap(); });
    }
    if (auto* life = findAs<engine::Button>("LifeButton"))
        life->pressed.connect(lifetime(), [this] { openLives(); });
}

void Popup::pop(int parleur, const std::string& message, bool reussite, int score1, int score2,
                int /*step*/) {
    if (auto* top = topMenu()) top->zIndex = 1;
    labelColumns();
    headerAndFlight(score1, score2);
    tree()->paused = true;
    sentence(parleur, message, reussite);
    // Must follow sentence(): a finished match writes its own text into the same label, and the
    // reverse order would lose it.
    matchEnd(score1, score2);
    // Must follow matchEnd(), which starts by setting `fdp` to false and would undo the value set
    // for a tutorial level.
    tutorialLevel();
    showScore(score1, score2);
    showCards();
    show();
    if (auto* buttons = findAs<engine::AnimationPlayer>("../Animations/MovingButtons"))
        buttons->play("PopUpButton");
}

void Popup::labelColumns() {
    const char* columns[] = {"Toi", "Face", "Gauche", "Droite"};
    for (int i = 0; i < 4; ++i)
        if (auto* l = findAs<engine::Label>(std::string("Column/Row/") + columns[i]))
            l->text = text("GamePopupJoueur" + std::to_string(i));
}

void Popup::headerAndFlight(int score1, int score2) {
    const GameDataManager& g = gameData(*this);
    int mode = config(*this).tournoi.whole();
    // Cleared on each opening. Only challengeFlight sets it, so it stays false in the other modes.
    fdt = false;
    if (auto* h = findAs<engine::Label>("Header/Label"))
        h->text = resultHeader(mode, g.whole("TournoiStep"), g.whole("AventureLevelNow"),
                               [this](const std::string& k) { return text(k); });
    if (mode == 1) challengeFlight(score1, score2);
    if (mode == 2) adventureFlight(score1, score2);
}

// The settlement has already moved the step on and added the match to the running score.
void Popup::challengeFlight(int score1, int score2) {
    const GameDataManager& g = gameData(*this);
    int step = g.whole("TournoiStep");
    if (score1 > 4 && score1 > score2) {
        // Since the step has moved on, step - 1 is the round just won, and it multiplies the
        // margin. Round 3 won 5 to 2 leaves step 4: the margin of 3 is worth 9 points, and the
        // flight starts from the running score less those 9.
        int diff = score1 - score2;
        starFlight(diff, step - 1, g.whole("TournoiCurrentScore") - diff * (step - 1));
    }
    // A lost match ends the challenge at any step, a won one only when the step has reached 7. The
    // Retour button is then hidden.
    if (score2 > 4 || (score1 > 4 && step == kChallengeWon)) {
        if (auto* back = find("Control/Retour")) back->hide();
        fdt = true;
    }
}

// Only stars beyond what the counter already shows fly: a level won again with a smaller
// margin earns nothing.
void Popup::adventureFlight(int score1, int score2) {
    if (score1 <= 4 || score1 <= score2) return;
    const GameDataManager& g = gameData(*this);
    TopMenu* top = topMenu();
    if (!top) {
        engine::console("no top bar on this screen: the stars do not fly");
        return;
    }
    int total = adventureStarTotal(g);
    int shown = top->GetValueEtoile();
    // With 12 stars in the total and 9 on the counter, 3 fly and the count starts at 9. An equal
    // or lower total starts no flight.
    if (total > shown) starFlight(total - shown, 1, shown);
}

void Popup::starFlight(int diffScore, int step, int currentStar) {
    if (auto* stars = findAs<Etoile>("../Animations/Etoile"))
        stars->EtoileMove(diffScore, step, currentStar);
    else
        engine::console("no star flight on this screen");
}

// The partner's controller records whether an opponent caught the partner's sign. The
// partner never makes a sign yet, so nobody can have caught it.
bool Popup::partnerWasCaught() const {
    return false;
}

// Reads the flag kept by the FaireSigne node, so without that node the answer is false.
bool Popup::humanHadFour() const {
    auto* sign = findAs<Zabs>("../FaireSigne");
    return sign && sign->win0;
}

void Popup::sentence(int parleur, const std::string& message, bool reussite) {
    RoundEnd end{parleur, message, reussite, partnerWasCaught(), humanHadFour()};
    if (auto* l = findAs<engine::Label>("Column/Resume"))
        l->text = resultSentence(end, [this](const std::string& k) { return text(k); });
}

void Popup::matchEnd(int score1, int score2) {
    fdp = false;
    auto* resume = findAs<engine::Label>("Column/Resume");
    // Side 1 is tested first, so it takes the match if both scores have reached the limit. Below
    // the limit, the round's own sentence stays in place.
    if (score1 >= kPointsToWin) {
        if (resume) resume->text = text("GamePopupLabel8");
        fdp = true;
        if (auto* confetti = find("Confetti")) confetti->show();
    } else if (score2 >= kPointsToWin) {
        if (resume) resume->text = text("GamePopupLabel9");
        fdp = true;
    }
}

// A tutorial level is a match of one round, whatever its score.
void Popup::tutorialLevel() {
    GameDataManager& g = gameData(*this);
    if (config(*this).tournoi.whole() != 2 || g.whole("AventureLevelNow") >= 0) return;
    // Only the saved scores are cleared. showScore still draws the values that were given to
    // pop().
    g.data[matchScoreKey(2, 1)] = 0;
    g.data[matchScoreKey(2, 2)] = 0;
    g.saveData();
    fdp = true;
}

void Popup::showScore(int score1, int score2) {
    // The frame is twice the score, so 3 points show frame 6.
    setFrame(*this, "Column/Tetes/ScoreNous", score1 * 2);
    setFrame(*this, "Column/Tetes/ScoreEux", score2 * 2);
    int pair = config(*this).adversaire.whole();
    if (pair < 0 || pair >= kPairCount) {
        engine::console("opponent pair " + std::to_string(pair) + " is out of range: no face");
        // No sprite matches -1, so every opponent face is hidden while the rest of the popup is
        // still filled in.
        pair = -1;
    }
    FaceFrames faces = faceFrames(score1, score2);
    setFrame(*this, "Column/Tetes/Nous", faces.nous);
    for (int p = 0; p < kPairCount; ++p) {
        auto* eux = findAs<engine::Sprite>("Column/Tetes/Eux" + std::to_string(p));
        if (!eux) continue;
        eux->setVisible(p == pair);
        if (p == pair) eux->setFrame(faces.eux);
    }
}

void Popup::showCards() {
    auto* jeu = findAs<Jeu>("../Jeu");
    if (!jeu) engine::console("no deck on this screen: the hands show their backs");
    for (int i = 0; i < kHandCards; ++i) {
        // The hands are the first sixteen cards of the deck. The size check keeps a shorter deck
        // from being read past its end, and the places left over show a card back.
        bool held = jeu && i < static_cast<int>(jeu->cartes().size());
        setFrame(*this, "Column/Cartes/Carte" + std::to_string(i),
                 held ? cardFrame(jeu->cartes()[i]) : kCardBack);
    }
}

bool Popup::changeScene(const std::string& path) {
    if (loadingScene) return false;
    // Set before the change is made and not cleared here, so a second press cannot start another
    // change. The pause that pop() put on the tree is lifted before leaving.
    loadingScene = true;
    tree()->paused = false;
    tree()->changeScene(path);
    return true;
}

// The lives popup owns the interstitial advert that a finished match is left through; it
// is not on the table yet, so the buttons leave at once.
void Popup::leaveMatch(const std::string& button, bool loaded, const std::string& path) {
    if (loaded) engine::console("no advert to show for " + button + ": going on to " + path);
    if (auto* badge = find("Etoile")) badge->hide();
    changeScene(path);
}

void Popup::endChallenge() {
    hide();
    engine::console("the end-of-challenge popup is not there yet: back to the main menu");
    changeScene("Scenes/MainMenu");
}

void Popup::openRecap() {
    engine::console("the challenge recap is not there yet");
}

void Popup::openLives() {
    auto* lives = find("../PopupVie");
    // Leaving early keeps this popup on screen. Hiding it before the lives popup is known to exist
    // would leave the player on a paused table with neither popup.
    if (!lives) {
        engine::console("the lives popup is not there yet: lives are unlimited anyway");
        return;
    }
    lives->show();
    hide();
}

}  // namespace zibs
