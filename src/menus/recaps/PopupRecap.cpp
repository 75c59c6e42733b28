/*
 * Shows either the challenge ladder or a two-sided scoreboard in one popup, by the mode given to
 * affichage. ready looks the nodes up once and both displays write through those pointers, so it
 * must run before affichage. The scoreboard path gathers a Match from the saved progress and then
 * draws it, while the ladder path hands the scores and the current step to LadderView. Each
 * display shows its own nodes and hides the other's, so the popup can switch between them.
 */
#include "menus/recaps/PopupRecap.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "table/popups/Popup.h"

namespace zibs {

namespace {

// An index outside 0 to kPairCount - 1 is logged and replaced by 0, so that scoreboard still finds
// one head to show.
int pairOrFirst(int pair, const std::string& what) {
    if (pair >= 0 && pair < kPairCount) return pair;
    engine::console(what + " names pair " + std::to_string(pair) + ", which is none: pair 0");
    return 0;
}

// The screen's in-progress animation, wherever the screen keeps it.
engine::AnimationPlayer* findPlayer(engine::Node& n, std::string_view animation) {
    // Depth first: the node itself, then its children in order. The first player that has the
    // animation wins, and null means that none has it.
    auto* p = dynamic_cast<engine::AnimationPlayer*>(&n);
    if (p && p->has(animation)) return p;
    for (const auto& c : n.children())
        if (auto* found = findPlayer(*c, animation)) return found;
    return nullptr;
}

}  // namespace

PopupRecap::Match PopupRecap::trainingMatch(const Progress& p) {
    Match m;
    m.pair = pairOrFirst(p.trainingOpponent(), "AdversaireTraining");
    m.score1 = p.matchScore(GameMode::Training, 1);
    m.score2 = p.matchScore(GameMode::Training, 2);
    return m;
}

PopupRecap::Match PopupRecap::adventureMatch(const Progress& p) {
    Match m;
    int level = p.adventureLevel();
    // Level -3 gives "Tut.1" and level -1 gives "Tut.3". From level 0 up the header stays empty,
    // and affichage fills it in, since the localized text needs a node and this function is
    // static.
    if (level < 0) m.header = "Tut." + std::to_string(level + 4);
    m.pair = pairOrFirst(p.levelPair(level), "adventure level " + std::to_string(level));
    m.score1 = p.matchScore(GameMode::Adventure, 1);
    m.score2 = p.matchScore(GameMode::Adventure, 2);
    return m;
}

void PopupRecap::ready() {
    using engine::require;
    ladder_.find(*this);
    header_ = &require<engine::Label>(*this, "Header/HeaderLabel");
    backdrop_ = &require<engine::Node>(*this, "Fond");
    retour_ = &require<engine::Button>(*this, "Retour");
    board_ = &require<engine::Node>(*this, "Entrainement");
    nousName_ = &require<engine::Label>(*this, "Entrainement/Nous");
    euxName_ = &require<engine::Label>(*this, "Entrainement/Eux");
    score1_ = &require<engine::Sprite>(*this, "Entrainement/Score1");
    score2_ = &require<engine::Sprite>(*this, "Entrainement/Score2");
    nous_ = &require<engine::Sprite>(*this, "Entrainement/Tetes/Nous");
    for (std::size_t i = 0; i < eux_.size(); ++i)
        eux_[i] = &require<engine::Sprite>(*this, "Entrainement/Tetes/Eux" + std::to_string(i));
    static_cast<engine::Button*>(retour_)->pressed.connect(lifetime(),
                                                           [this] { _on_Retour_pressed(); });
}

void PopupRecap::affichage(int mode) {
    Progress p(gameData(*this));
    if (mode == 1) {
        ladder();
        return;
    }
    if (mode != 0 && mode != 2)
        engine::console("mode " + std::to_string(mode) + " is none: the training recap");
    Match m = mode == 2 ? adventureMatch(p) : trainingMatch(p);
    // Training always takes the general header. An adventure match keeps its own if it has one;
    // otherwise the stored level is shown counted from 1, so level 0 reads as 1.
    if (mode != 2)
        m.header = localText(*this, "PreMatchHeaderScore");
    else if (m.header.empty())
        m.header = localText(*this, "Niveau") + " " + std::to_string(p.adventureLevel() + 1);
    scoreboard(m);
}

// The step to play is the last plain row: no points yet, and no silhouette.
void PopupRecap::ladder() {
    header_->text = localText(*this, "PreMatchHeaderScore");
    board_->hide();
    backdrop_->show();
    retour_->show();
    ladder_.setVisible(true);
    Progress p(gameData(*this));
    ladder_.draw(ladderRows(LadderScores::read(p), p.challengeStep()));
    startInProgress();
}

void PopupRecap::scoreboard(const Match& m) {
    header_->text = m.header;
    ladder_.setVisible(false);
    retour_->hide();
    backdrop_->hide();
    board_->show();
    nousName_->text = localText(*this, "PopupMenuName");
    euxName_->text = localText(*this, "PopupMenuName" + std::to_string(m.pair));
    score1_->setFrame(zibs::Popup::scoreFrame(m.score1));
    score2_->setFrame(zibs::Popup::scoreFrame(m.score2));
    zibs::Popup::FaceFrames faces = zibs::Popup::faceFrames(m.score1, m.score2);
    nous_->setFrame(faces.nous);
    // Exactly one head ends up visible, because m.pair has been through pairOrFirst. The hidden
    // ones keep whatever frame they had.
    for (int p = 0; p < kPairCount; ++p) {
        engine::Sprite& eux = *eux_[static_cast<std::size_t>(p)];
        eux.setVisible(p == m.pair);
        if (p == m.pair) eux.setFrame(faces.eux);
    }
}

void PopupRecap::startInProgress() {
    auto* player = findPlayer(engine::screenRoot(*this), "GameInProgress");
    // Nothing happens when no player has the animation or when it is already running, so opening
    // the ladder again leaves a running one as it is.
    if (player && !(player->isPlaying() && player->currentAnimation() == "GameInProgress"))
        player->play("GameInProgress");
}

void PopupRecap::_on_Retour_pressed() {
    hide();
    // This node may be absent, and the popup still closes without it.
    if (auto* opacity = find("/root/Control/Opacity")) opacity->hide();
    tree()->paused = false;
}

}  // namespace zibs
