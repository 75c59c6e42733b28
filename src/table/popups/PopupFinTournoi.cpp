/*
 * Works out how far a finished challenge went from the stored step scores and fills the end screen
 * with it. ready() looks up the nodes first, because pop() and the button handlers work through
 * parts_. pop() then sets step and victoire before the portraits and round texts are filled, since
 * both read them. Continue leaves through the lives popup when an advert can be shown, otherwise
 * through the result popup's scene change.
 */
#include "table/popups/PopupFinTournoi.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/ConfigManager.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "table/popups/Popup.h"
#include "table/popups/PopupVieLink.h"
#include "table/popups/RecapLadder.h"

namespace zibs {

namespace {

// Upper bound of the stored best round: 1 to 6 are rounds reached, and 7 shares its text key,
// PopupFinTour7, with a won final.
constexpr int kWonFinal = 7;

// Relative to the frame the sprite has now, so two calls on one sprite step back two frames.
void lower(engine::Sprite& s) {
    s.setFrame(s.frame() - 1);
}

}  // namespace

PopupFinTournoi::Reached PopupFinTournoi::reached(const std::array<int, 6>& side1,
                                                  const std::array<int, 6>& side2) {
    // The last step where side 2 has more than 4 points decides: side 2 scores of {2, 4, 5, 0, 0,
    // 0} give step 3. With no such step the result stays 0.
    Reached r;
    for (std::size_t i = 0; i < side2.size(); ++i)
        if (side2[i] > 4) r.step = static_cast<int>(i) + 1;
    // Tested last so that a won final overrides any step found above.
    if (side1[5] > 4) r = {6, true};
    return r;
}

std::string PopupFinTournoi::text(const std::string& key) const {
    return localText(*this, key);
}

void PopupFinTournoi::findParts() {
    using engine::require;
    Parts& p = parts_;
    p.result = &require<zibs::Popup>(*this, "../Popup");
    p.trophy = &require<engine::AnimationPlayer>(*this, "TropheMove");
    p.header = &require<engine::Label>(*this, "Header/Label");
    p.tonScore = &require<engine::Label>(*this, "Column/Grid/TonScore");
    p.tonRecord = &require<engine::Label>(*this, "Column/Grid/TonRecord");
    p.score = &require<engine::Label>(*this, "Column/Grid/TonScore2/Label");
    p.record = &require<engine::Label>(*this, "Column/Grid/TonRecord2/Label");
    p.tour = &require<engine::Label>(*this, "Column/Grid/Tour");
    p.tour2 = &require<engine::Label>(*this, "Column/Grid/Tour2");
    p.reward = &require<engine::Sprite>(*this, "Recompenses");
    p.perso = &require<engine::Sprite>(*this, "Personnages/Perso");
    for (std::size_t i = 0; i < p.pairs.size(); ++i)
        p.pairs[i] = &require<engine::Sprite>(*this, "Personnages/Perso" + std::to_string(i));
}

void PopupFinTournoi::ready() {
    using engine::require;
    findParts();
    require<engine::Button>(*this, "Continuer").pressed.connect(lifetime(), [this] {
        onContinue();
    });
    require<engine::Button>(*this, "LifeButton").pressed.connect(lifetime(), [this] { onLives(); });
    // The trophy keeps moving for as long as the popup is up.
    parts_.trophy->finished.connect(lifetime(), [this](const std::string& name) {
        if (name == "TropheMove") parts_.trophy->play("TropheMove");
    });
}

void PopupFinTournoi::pop() {
    // In the language of the moment, which the in-match menu may have switched.
    engine::require<engine::Label>(*this, "Continuer/Label").text = text("PreMatchButton4");
    parts_.header->text = text("PopupFinHeader");
    parts_.tonScore->text = text("PopupFinScore");
    parts_.tonRecord->text = text("PopupFinRecord");
    parts_.trophy->play("TropheMove");
    Progress p(gameData(*this));
    LadderScores scores = LadderScores::read(p);
    Reached r = reached(scores.side1, scores.side2);
    step = r.step;
    // Both fields must be current here: showPortraits() and roundTexts() take no result argument
    // and read them instead.
    victoire = r.victoire;
    if (step == 0) engine::console("no step of this challenge was lost or won: read as round 1");
    showPortraits();
    keepBestScore(scores.challenge);
    roundTexts(p.challengeBestStep(scores.challenge));
}

void PopupFinTournoi::showPortraits() {
    // The range test guards the array index; a bad pair costs only its portrait, and the rest of
    // the popup is still filled.
    int pair = config(*this).adversaire.whole();
    if (pair >= 0 && pair < kPairCount) {
        engine::Sprite& portrait = *parts_.pairs[static_cast<std::size_t>(pair)];
        portrait.show();
        if (!victoire) lower(portrait);
    } else {
        engine::console("opponent pair " + std::to_string(pair) + " is out of range: no portrait");
    }
    // Applies from round 4 on, a won final included, whatever became of the pair's portrait above.
    if (step > 3) lower(*parts_.perso);
}

void PopupFinTournoi::keepBestScore(int challenge) {
    Progress p(gameData(*this));
    int current = p.challengeScore();
    // Strictly greater, so equalling the record writes nothing to the save.
    if (current > p.challengeBestScore(challenge)) {
        p.setChallengeBestScore(challenge, current);
        p.save();
    }
    parts_.score->text = std::to_string(current);
    // Read back after the update: a score of 40 against a record of 30 shows 40 on both lines.
    parts_.record->text = std::to_string(p.challengeBestScore(challenge));
}

void PopupFinTournoi::roundTexts(int bestTour) {
    const std::string best = text("PopupFinMeileurTour") + " ";
    // A won final replaces the ordinary header set by pop() and names round 7 as the best without
    // consulting bestTour.
    if (step == 6 && victoire) {
        parts_.reward->setFrame(5);
        parts_.tour->text = text("PopupFinTour7");
        parts_.header->text = text("PopupFinVictoire");
        parts_.tour2->text = best + text("PopupFinTour7");
        return;
    }
    // Step 0, where no step was decided, is shown as round 1.
    int shownStep = std::clamp(step, 1, 6);
    if (bestTour < 0 || bestTour > kWonFinal) {
        engine::console("best round " + std::to_string(bestTour) + " is out of range: round 1");
        bestTour = 1;
    }
    parts_.tour->text = text("PopupFinTour" + std::to_string(shownStep));
    parts_.tour2->text = best + text("PopupFinTour" + std::to_string(bestTour));
    // Ending in round 1 earns no reward picture. Rounds 2 to 6 map to frames 0 to 4, which leaves
    // frame 5 for the won final.
    parts_.reward->setVisible(shownStep > 1);
    if (shownStep > 1) parts_.reward->setFrame(shownStep - 2);
}

void PopupFinTournoi::onContinue() {
    // When the advert is shown, this popup must not change screen as well: the lives popup gets
    // "Retour" as the way to go once it closes. Every other case falls through to the direct
    // change.
    if (Loaded) {
        PopupVieLink* lives = livesPopup(*this, "no advert on the way to the main menu");
        if (lives && lives->advertPresent()) {
            lives->setInterstitialPubButton("Retour");
            lives->showPub();
            return;
        }
    }
    parts_.result->changeScene("Scenes/MainMenu");
}

void PopupFinTournoi::onLives() {
    openLives(*this, "Pop2");
}

}  // namespace zibs
