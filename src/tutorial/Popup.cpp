/*
 * Fills and shows the round result. pop() clears the flags, updates the star counter in a
 * Challenge, pauses the tree, then sets the sentence, scores, faces and cards before it shows the
 * popup. sentence() and faceIndex() are static and work from their arguments, so they need no
 * screen. fdp says that a side has reached kPointsToWin; fdt is set when a Challenge round offers
 * no way back, after a lost match or a win at step 6.
 */
#include "tutorial/Popup.h"

#include <array>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "menus/recaps/RecapScore.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "table/popups/Etoile.h"
#include "table/popups/Popup.h"
#include "table/round/Jeu.h"
#include "table/rules/Cards.h"
#include "table/rules/ChallengeScore.h"
#include "table/rules/MatchRecords.h"
#include "tutorial/GameTable.h"
#include "tutorial/SignesJoueurs.h"

namespace zibs::tuto {

namespace {

// The highest face number, not the count: Eux0 to Eux6 are seven nodes, hence the <= in the loop
// of faces().
constexpr int kFaces = 6;

// Each row of kEux0Parts holds three of these in the order of parts[] in faces(): the mouth, then
// the two brows. A change of order must be made in both places.
struct PartPlace {
    int frame;
    engine::Vec2 at;
};
// The pair-0 face's mouth and brows, for side 1 behind, level and ahead.
constexpr std::array<std::array<PartPlace, 3>, 3> kEux0Parts{{
    {{{0, {642.5, 155}}, {0, {633, 103}}, {0, {651, 103}}}},
    {{{1, {642.5, 155}}, {1, {652, 108}}, {1, {631, 108}}}},
    {{{2, {642.5, 158}}, {0, {654, 108}}, {0, {629, 108}}}},
}};

}  // namespace

// For seats 0 and 2 the text depends on reussite; for the opponents reussite is ignored, and
// partnerCZ matters just for their counter call. A right CZ by seat 0 gives GamePopupLabel2, while
// a wrong Z by seat 2 joins GamePopupLabel3, the call's name and GamePopupLabel0.
std::string Popup::sentence(int parleur, BubbleKind message, bool reussite, bool partnerCZ,
                            const TextLookup& text) {
    const bool cz = message == BubbleKind::CZ;
    const std::string name = text(std::string(code(message)));
    auto joined = [&](const char* lead) { return text(lead) + name + text("GamePopupLabel0"); };
    if (parleur == 0 || parleur == 2) {
        if (reussite) return cz ? text("GamePopupLabel2") : joined("GamePopupLabel1");
        return cz ? text("GamePopupLabel4") : joined("GamePopupLabel3");
    }
    if (!cz) return joined("GamePopupLabel5");
    return text(partnerCZ ? "GamePopupLabel6" : "GamePopupLabel7");
}

// Outside a Challenge the pair's number is returned unchanged. In a Challenge a stored step of 4
// gives face 4 while score1 is below kPointsToWin and face 3 once it is reached, the same step
// before the stored one that starCounter() works with.
int Popup::faceIndex(int tournoi, int tournoiStep, int adversaire, int score1) {
    if (tournoi == 0) return adversaire;
    return score1 >= kPointsToWin ? tournoiStep - 1 : tournoiStep;
}

std::string Popup::text(const std::string& key) const {
    return localText(*this, key);
}

void Popup::ready() {
    // Set first, because the stars and the recap are looked up from the table and not from this
    // popup.
    table_ = &GameTable::of(*this);
    stars_ = &engine::require<Etoile>(*table_, "Animations/Etoile");
    recap_ = &engine::require<RecapScore>(*table_, "PopupRecap");
    auto& recap = engine::require<engine::Button>(*this, "RecapButton");
    recap.setVisible(config(*this).tournoi.whole() != 0);
    recap.pressed.connect(lifetime(), [this] { _on_RecapButton_pressed(); });
    engine::require<engine::Label>(*this, "RecapButton/Label").text = text("PopupMenuBouton1");
    engine::require<engine::Label>(*this, "Control/Retour/Label").text = text("BackButton");
}

void Popup::starCounter(int score1, int score2, int step) {
    using engine::require;
    Progress p(gameData(*this));
    const int current = p.challengeScore();
    if (auto* tableStar = table_->find("Scene/Etoile")) tableStar->hide();
    // After a win the counter starts from what challengeScoreBefore() returns, and the stars fly
    // for the difference. With 5 to 3 and a stored step of 4, that function gets a difference of 2
    // and step 3, and EtoileMove() gets the same two numbers.
    const bool won = score1 > 4 && score1 > score2;
    const int shown =
        won ? challengeScoreBefore(current, score1 - score2, p.challengeStep() - 1) : current;
    auto& counter = require<engine::Node>(*this, "Etoile");
    require<engine::Label>(counter, "Label").text = std::to_string(shown);
    counter.show();
    // This screen has no top bar: the stars land on the popup's own counter.
    if (won) {
        // The landing place is set before the flight starts. Its path is absolute and relies on
        // the node names SceneRoot and Popup.
        stars_->landOn("/root/SceneRoot/Popup/Etoile/Label", counter.globalTransform().origin);
        stars_->EtoileMove(score1 - score2, p.challengeStep() - 1, shown);
    }
    if (score2 > 4 || (score1 > 4 && step == 6)) {
        require<engine::Node>(*this, "Control/Retour").hide();
        fdt = true;
    }
}

void Popup::faces(int score1, int score2, int face) {
    using engine::require;
    // 0 behind, 1 level, 2 ahead: the frame of side 1's faces.
    const int side = zibs::Popup::faceFrames(score1, score2).nous;
    require<engine::Sprite>(*this, "Nous").setFrame(side);
    // Hiding them all first clears the face left by an earlier pop().
    for (int k = 0; k <= kFaces; ++k)
        require<engine::Node>(*this, "Eux" + std::to_string(k)).hide();
    // Face 0 is built from its parts whether side 1 is behind, level or ahead. Faces 1 to 6 appear
    // only when side 1 is ahead, and otherwise stay hidden by the loop above.
    if (face == 0) {
        auto& eux0 = require<engine::Node>(*this, "Eux0");
        const char* parts[] = {"BoucheEux", "SourcilEux", "SourcilEux2"};
        for (std::size_t k = 0; k < 3; ++k) {
            auto& part = require<engine::Sprite>(eux0, parts[k]);
            part.setFrame(kEux0Parts[static_cast<std::size_t>(side)][k].frame);
            part.position = kEux0Parts[static_cast<std::size_t>(side)][k].at;
        }
        eux0.show();
    } else if (face >= 1 && face <= kFaces && side == 2) {
        auto& eux = require<engine::Sprite>(*this, "Eux" + std::to_string(face));
        eux.setFrame(3);
        eux.show();
    }
}

// Card i of the deal, in the deck's own order.
void Popup::showCards() {
    const auto& cartes = table_->deck().cartes();
    // The second bound guards a deck of fewer than sixteen cards, or none: the remaining sprites
    // keep the frames they had.
    for (std::size_t i = 0; i < 16 && i < cartes.size(); ++i) {
        engine::require<engine::Sprite>(*this, "Carte" + std::to_string(i))
            .setFrame(cardFrame(cartes[i]));
    }
}

void Popup::pop(int parleur, BubbleKind message, bool reussite, int score1, int score2, int step) {
    using engine::require;
    ConfigManager& c = config(*this);
    const int tournoi = c.tournoi.whole();
    const char* seats[] = {"Toi", "Face", "Gauche", "Droite"};
    for (int k = 0; k < 4; ++k)
        require<engine::Label>(*this, seats[k]).text = text("GamePopupJoueur" + std::to_string(k));
    // Cleared before starCounter() runs, since that may set it; clearing it later would lose the
    // result.
    fdt = false;
    require<engine::Label>(*this, "Header").text = text("GamePopupHeader") + std::to_string(step);
    if (tournoi != 0) starCounter(score1, score2, step);
    tree()->paused = true;
    // The partner's sign node may be absent; the partner then counts as having made no counter
    // call.
    const auto* partner = table_->findAs<SignesJoueur2>("Animations/SignesJoueur2");
    auto& resume = require<engine::Label>(*this, "Resume");
    resume.text = sentence(parleur, message, reussite, partner && partner->CZ,
                           [this](const std::string& k) { return text(k); });
    int face =
        faceIndex(tournoi, Progress(gameData(*this)).challengeStep(), c.adversaire.whole(), score1);
    fdp = false;
    // A reached total replaces the call's sentence. Side 1 is tested first, so its text would win
    // if both sides had the points.
    if (score1 >= kPointsToWin) {
        resume.text = text("GamePopupLabel8");
        fdp = true;
    } else if (score2 >= kPointsToWin) {
        resume.text = text("GamePopupLabel9");
        fdp = true;
    }
    // Each point is worth two frames: a score of 3 shows frame 6.
    require<engine::Sprite>(*this, "ScoreNous").setFrame(score1 * 2);
    require<engine::Sprite>(*this, "ScoreEux").setFrame(score2 * 2);
    faces(score1, score2, face);
    // With math set, the card sprites are left as they are.
    if (!c.math.truth()) showCards();
    show();
    engine::require<engine::AnimationPlayer>(*table_, "Animations/MovingButtons")
        .play("PopUpButton");
}

void Popup::_on_RecapButton_pressed() {
    recap_->open();
}

}  // namespace zibs::tuto
