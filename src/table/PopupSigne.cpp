/*
 * Runs a popup of two pages: TonSigne shows the signs of the opponents' pair, and MonSigne lets
 * the side choose its own. ready() has to come first, since it fixes the pair in `stepA` and
 * connects the buttons. Both pages then adapt to the pair's profile. A choice is saved to the
 * settings at once, and the visible Select marker also tells the looping preview which sign to
 * play next. Opening the side's page draws the opponents' sign into the save record as well.
 */
#include "table/PopupSigne.h"

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SceneTree.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "table/GameTable.h"

namespace zibs {

namespace {

constexpr int kSigns = 4;
// The two pairs without visible signs share one figure.
constexpr int kSecretPair = 7;
constexpr int kSharedFigure = 4;

// The first sign name is `Label`, the others `Label2` to `Label4`.
std::string labelName(int n) {
    return n == 1 ? "Label" : "Label" + std::to_string(n);
}
std::string sideLabel(int n) {
    return "Column/Grid/" + labelName(n);
}
std::string candidateLabel(int n) {
    return "Column2/Grid/" + labelName(n);
}
std::string toggle(int n) {
    return "Column/Grid/Signe" + std::to_string(n);
}

}  // namespace

void PopupSigne::ready() {
    // The pair is read once, here. The range check lets the later methods build node and animation
    // names from `stepA` without testing it again.
    stepA = config(*this).adversaire.whole();
    if (stepA < 0 || stepA >= kPairCount) {
        engine::console("opponent pair " + std::to_string(stepA) + " is out of range: pair 0");
        stepA = 0;
    }
    setText("Continuer/Continuer/Label", text("PopupSigneButton"));
    if (auto* back = findAs<engine::Button>("Fleche1"))
        back->pressed.connect(lifetime(), [this] { TonSigne(); });
    if (auto* on = findAs<engine::Button>("Fleche2"))
        on->pressed.connect(lifetime(), [this] { MonSigne(); });
    for (int n = 1; n <= kSigns; ++n) {
        if (auto* b = findAs<engine::Button>(toggle(n)))
            b->toggled.connect(lifetime(), [this, n](bool on) {
                // A toggle going off is ignored, so only the newly chosen sign is saved.
                if (on) chooseSign(n);
            });
        loopCandidate(n);
    }
    // The marker is read each time a run ends, so the loop follows a sign chosen in the meantime.
    if (auto* preview = findAs<engine::AnimationPlayer>("Animations/Signes"))
        preview->finished.connect(lifetime(),
                                  [this](const std::string&) { playPreview(markedSign()); });
}

// The popup's own profile comes first, then the table's, then the fallback `none_`, so callers get
// a valid reference in each case.
const OpponentProfile& PopupSigne::profile() {
    if (profile_) return *profile_;
    if (auto* table = dynamic_cast<GameTable*>(parent())) return table->profile;
    engine::console("the sign popup is not on a table: the pair's signs are unknown");
    return none_;
}

std::string PopupSigne::text(const std::string& key) const {
    return localText(*this, key);
}

void PopupSigne::setText(const std::string& path, const std::string& value) {
    if (auto* l = findAs<engine::Label>(path)) l->text = value;
}

void PopupSigne::showNode(const std::string& path, bool shown) {
    if (auto* n = find(path)) n->setVisible(shown);
}

void PopupSigne::pulseButtons() {
    if (auto* buttons = findAs<engine::AnimationPlayer>("../Animations/MovingButtons"))
        buttons->play("MovingButtonSigne");
}

// Each candidate sign loops on its own player, side by side with the three others.
void PopupSigne::loopCandidate(int k) {
    auto* player = findAs<engine::AnimationPlayer>("Animations/Signe" + std::to_string(k));
    // Replays whatever name has just finished, so the loop keeps to the pair's animation that
    // showCandidates started.
    if (player)
        player->finished.connect(lifetime(),
                                 [player](const std::string& name) { player->play(name); });
}

void PopupSigne::TonSigne() {
    tree()->paused = true;
    show();
    showNode("Fleche1", false);
    showNode("Fleche2", true);
    setText("Header2/Label", text("PopupSigneHeader2"));
    setText("Column2/Explication", text("PopupSigneExplication"));
    showNode("Column", false);
    showNode("Column2", true);
    const OpponentProfile& p = profile();
    // A pair without visible signs loses the four names and gets a sentence instead. The secret
    // pair has a sentence of its own, but both cases show the shared figure rather than the one
    // numbered `stepA`.
    if (p.PasDeSigne) {
        for (int n = 1; n <= kSigns; ++n) showNode(candidateLabel(n), false);
        setText("Column2/Explication",
                text(stepA == kSecretPair ? "PopupMenuSigne3" : "PopupMenuSigne2"));
        showFigure(kSharedFigure);
    } else {
        showCandidates(p);
        showFigure(stepA);
    }
    pulseButtons();
    // Must come after the page is set up: it hides arrows that were shown above, and at level -2
    // it switches to the other page.
    tutorialLevel();
}

void PopupSigne::showCandidates(const OpponentProfile& p) {
    for (int n = 1; n <= kSigns; ++n) {
        showNode(candidateLabel(n), true);
        // The profile may hold fewer than four names. With two, labels 3 and 4 are set blank
        // instead of reading past the end of the list.
        bool named = static_cast<int>(p.SignalTab.size()) >= n;
        setText(candidateLabel(n), named ? p.SignalTab[n - 1] : "");
        auto* player = findAs<engine::AnimationPlayer>("Animations/Signe" + std::to_string(n));
        if (player) player->play("Perso" + std::to_string(stepA));
    }
}

void PopupSigne::showFigure(int pair) {
    for (int p = 0; p < kPairCount; ++p)
        showNode("Column2/Grid/Perso" + std::to_string(p), p == pair);
}

// Level -2 teaches the side's sign only, level -1 the opponents' signs only.
void PopupSigne::tutorialLevel() {
    int level = gameData(*this).whole("AventureLevelNow");
    // MonSigne shows the back arrow, so it has to run before both arrows are hidden below. Level
    // -1 stays on the opponents' page, which does not show Continuer by itself.
    if (level == -2) MonSigne();
    if (level == -1) showNode("Continuer", true);
    if (level == -2 || level == -1) {
        showNode("Fleche1", false);
        showNode("Fleche2", false);
    }
}

void PopupSigne::MonSigne() {
    showNode("Continuer", true);
    showNode("Fleche2", false);
    showNode("Fleche1", true);
    setText("Continuer/Continuer/Label", text("PopupSigneButton"));
    setText("Header2/Label", text("PopupSigneHeader"));
    labelSides();
    newGroup();
    showNode("Column", true);
    showNode("Column2", false);
    int sign = currentSign();
    markSign(sign);
    playPreview(sign);
    // The special cases come after the normal layout because they overwrite parts of it: the first
    // forces another sign, the second turns a label into a sentence. If both flags are set, the
    // hand-only case is applied.
    const OpponentProfile& p = profile();
    if (p.PartnerOnlyHand)
        partnerOnlyHand();
    else if (p.AfraidPartner)
        afraidPartner();
    pulseButtons();
    drawOpponentsSign();
}

void PopupSigne::labelSides() {
    for (int n = 1; n <= kSigns; ++n)
        setText(sideLabel(n), text("PopupSigneLabel" + std::to_string(n)));
}

void PopupSigne::newGroup() {
    group = std::make_shared<engine::ButtonGroup>();
    int sign = currentSign();
    for (int n = 1; n <= kSigns; ++n)
        if (auto* b = findAs<engine::Button>(toggle(n))) {
            b->setGroup(group);
            // Set quietly: this is the sign already chosen, not a new choice.
            b->pressedState = n == sign;
        }
}

// Returns a sign from 1 to 4 whatever the settings hold. A bad value is replaced by 1 and saved,
// so later reads find a valid one.
int PopupSigne::currentSign() {
    ConfigManager& c = config(*this);
    int sign = c.signe.whole();
    if (sign >= 1 && sign <= kSigns) return sign;
    engine::console("the side's sign " + std::to_string(sign) + " is out of range: sign 1");
    c.signe = 1;
    c.saveConfig();
    return 1;
}

// The partner of this pair can only make the hand sign: it is the side's sign, in one
// column under the title.
void PopupSigne::partnerOnlyHand() {
    for (int n = 2; n <= kSigns; ++n) {
        showNode(sideLabel(n), false);
        showNode(toggle(n), false);
    }
    auto* first = findAs<engine::Button>(toggle(1));
    auto* second = findAs<engine::Control>(toggle(2));
    auto* third = findAs<engine::Control>(toggle(3));
    auto* label = findAs<engine::Control>(sideLabel(1));
    auto* label2 = findAs<engine::Control>(sideLabel(2));
    if (first && second && third && label && label2) {
        // The first toggle goes midway between the second and third, and its label keeps the
        // offset that the second label has from its own toggle. With toggles at 100 and 300 and
        // the second label at 80, the toggle lands at 200 and the label at 180. The nodes measured
        // are not moved here, so opening the page again gives the same places.
        double x = (second->position.x + third->position.x) / 2;
        label->position.x = x + label2->position.x - second->position.x;
        first->position.x = x;
    }
    ConfigManager& c = config(*this);
    // Replaces any sign chosen earlier. MonSigne has already shown that older sign, so the
    // toggles, the marker and the preview are set again below.
    c.signe = 1;
    c.saveConfig();
    for (int n = 1; n <= kSigns; ++n)
        if (auto* b = findAs<engine::Button>(toggle(n))) b->pressedState = n == 1;
    markSign(1);
    playPreview(1);
}

// The partner of this pair is too afraid to make any sign: no choice, a sentence instead.
void PopupSigne::afraidPartner() {
    // Label 2 is left visible because it carries the sentence.
    for (int n : {1, 3, 4}) showNode(sideLabel(n), false);
    for (int n = 1; n <= kSigns; ++n) showNode(toggle(n), false);
    auto* sentence = findAs<engine::Label>(sideLabel(2));
    auto* first = findAs<engine::Control>(toggle(1));
    auto* last = findAs<engine::Control>(toggle(kSigns));
    if (!sentence) return;
    sentence->text = text("PopupMenuSigne");
    sentence->style.color = engine::Color::fromHex("a70707");
    sentence->autowrap = true;
    if (first && last) {
        sentence->position = {first->position.x, first->position.y + 30};
        // The width runs from the left edge of the first toggle to the right edge of the last:
        // toggles at 0 and 300, the last 80 wide, give 380. They are hidden by now, but their
        // positions still serve.
        sentence->size = {last->position.x + last->size.x - first->position.x, 140};
    }
}

void PopupSigne::chooseSign(int n) {
    markSign(n);
    playPreview(n);
    ConfigManager& c = config(*this);
    c.signe = n;
    c.saveConfig();
}

void PopupSigne::markSign(int n) {
    for (int k = 1; k <= kSigns; ++k) showNode(toggle(k) + "/Select", k == n);
}

// Tests signs 1 to 3 only. Sign 4 is the answer when none of those is marked, which includes
// markers that do not exist.
int PopupSigne::markedSign() const {
    for (int k = 1; k < kSigns; ++k)
        if (auto* marker = find(toggle(k) + "/Select"); marker && marker->visible()) return k;
    return kSigns;
}

void PopupSigne::playPreview(int n) {
    if (auto* preview = findAs<engine::AnimationPlayer>("Animations/Signes"))
        preview->play("Signe" + std::to_string(n));
}

// Every opening of the side's page draws again; the last draw is the match's sign.
void PopupSigne::drawOpponentsSign() {
    // The opponents' sign goes to the save record, while the side's own sign is kept in the
    // settings.
    GameDataManager& g = gameData(*this);
    g.data["SigneAdverse"] = tree()->random().whole(1, kSigns + 1);
    g.saveData();
}

}  // namespace zibs
