/*
 * Runs a two-stage popup: pop() opens it on a looping crystal ball, and a tap on the ball runs
 * reveal(), which names and plays the opponents' sign. ready() must come first, because it fills
 * the part table that the other methods look up, fixes the pair in step and builds one looping
 * animation per candidate sign for that pair's figure. Which sign is real is read from the saved
 * progress at the tap, not at opening.
 */
#include "table/boosters/PopupSignal.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SceneTree.h"
#include "players/look/SignPreviews.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "table/boosters/Boosters.h"
#include "table/round/GameTable.h"

namespace zibs {

namespace {

constexpr int kSigns = 4;

std::string figure(int pair) {
    return "Column2/Grid/Perso" + std::to_string(pair);
}
// Signs are numbered from 1 to kSigns, while the figures above are numbered from 0.
std::string signPlayer(int n) {
    return "Animations/Signe" + std::to_string(n);
}

}  // namespace

// Each part with the kind the popup takes it as, so that a node of another kind refuses the
// table while it opens rather than when the signal is shown.
void PopupSignal::findParts() {
    for (const char* p : {"Header2/Label", "Continuer/Continuer/Label", "Column2/Grid/Label"})
        parts_.add<engine::Label>(*this, p);
    std::vector<std::string> players{"Animations/BouleCristal", "Animations/Explosion",
                                     "../Animations/MovingButtons"};
    for (int n = 1; n <= kSigns; ++n) players.push_back(signPlayer(n));
    for (const std::string& p : players) parts_.add<engine::AnimationPlayer>(*this, p);
    std::vector<std::string> nodes{"Explosion", "Continuer", "Column2"};
    for (int p = 0; p < kPairCount; ++p) nodes.push_back(figure(p));
    for (const std::string& p : nodes) parts_.add(*this, p);
    parts_.add<engine::Button>(*this, "Boule");
    parts_.add<Boosters>(*this, "../Boosters");
}

void PopupSignal::ready() {
    findParts();
    // The pair is read from the settings once; pop() and reveal() then reuse step, so the visible
    // figure is the one the animations were built for.
    step = checkedPair(config(*this).adversaire.whole());
    engine::Node& f = parts_[figure(step)];
    look::dressPreviewFigure(f, step, f.position);
    for (int n = 1; n <= kSigns; ++n) {
        auto* player = &parts_.as<engine::AnimationPlayer>(signPlayer(n));
        // The animation name built here, "Perso" plus the pair, must match the one reveal() plays.
        look::buildCandidate(*player, "Perso" + std::to_string(step), f, step, n, nullptr);
        // Replaying the animation that has just ended makes the sign loop until something else
        // stops the player.
        player->finished.connect(lifetime(), [player](const std::string& a) { player->play(a); });
    }
    auto* ball = &parts_.as<engine::AnimationPlayer>("Animations/BouleCristal");
    ball->finished.connect(lifetime(), [ball](const std::string& a) { ball->play(a); });
    parts_.as<engine::Button>("Boule").pressed.connect(lifetime(), [this] { reveal(); });
}

int PopupSignal::realSign() const {
    int s = Progress(gameData(*this)).opponentsSign();
    // A stored sign outside 1 to 4, such as 0, is logged and replaced by 1, so callers can build a
    // player path and an index from the result.
    if (s >= 1 && s <= kSigns) return s;
    engine::console("the opponents' sign " + std::to_string(s) + " is out of range: sign 1");
    return 1;
}

void PopupSignal::setText(const std::string& path, const std::string& value) {
    parts_.as<engine::Label>(path).text = value;
}

void PopupSignal::BuildSignalTab() {
    SignalTab = GameTable::of(*this).profile().SignalTab;
}

void PopupSignal::pop() {
    // Only this reset lets the ball be tapped again, so each opening gives one reveal.
    revealed_ = false;
    parts_["Column2"].hide();
    parts_["Continuer"].hide();
    parts_["Boule"].show();
    parts_["Explosion"].hide();
    show();
    parts_.as<engine::AnimationPlayer>("Animations/BouleCristal").play("BouleCristal");
    setText("Header2/Label", localText(*this, "PopupSignalBooster1"));
    setText("Continuer/Continuer/Label", "OK !");
    for (int p = 0; p < kPairCount; ++p) parts_[figure(p)].setVisible(p == step);
}

void PopupSignal::reveal() {
    if (revealed_) return;
    revealed_ = true;
    audio(*this).play("Booster");
    parts_["Continuer"].show();
    parts_.as<engine::AnimationPlayer>("Animations/Explosion").play("Explosion");
    BuildSignalTab();
    int sign = realSign();
    // Signs count from 1 and the table from 0: sign 3 needs at least three names and reads index
    // 2. With a shorter table the label stays blank, but the sign is still played.
    bool named = static_cast<int>(SignalTab.size()) >= sign;
    setText("Column2/Grid/Label", named ? SignalTab[static_cast<std::size_t>(sign - 1)] : "");
    parts_.as<engine::AnimationPlayer>(signPlayer(sign)).play("Perso" + std::to_string(step));
    parts_.as<engine::AnimationPlayer>("../Animations/MovingButtons").play("MovingButtonSigne");
    if (Progress(gameData(*this)).boosterStock(Booster::Signal) != 0)
        parts_.as<Boosters>("../Boosters").dimSignal();
}

}  // namespace zibs
