#include "table/popups/PopupSigne.h"

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "players/look/SignPreviews.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "table/rules/OpponentProfile.h"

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
std::string candidate(int n) {
    return "Animations/Signe" + std::to_string(n);
}
std::string figure(int pair) {
    return "Column2/Grid/Perso" + std::to_string(pair);
}

}  // namespace

// Each part with the kind the popup takes it as, so that a node of another kind refuses the
// table while it opens rather than when the sign is chosen.
void PopupSigne::findParts() {
    std::vector<std::string> labels{"Continuer/Continuer/Label", "Header2/Label",
                                    "Column2/Explication"};
    std::vector<std::string> buttons{"Fleche1", "Fleche2"};
    std::vector<std::string> players{"Animations/Signes", "../Animations/MovingButtons"};
    std::vector<std::string> nodes{"Continuer", "Column", "Column2"};
    for (int n = 1; n <= kSigns; ++n) {
        labels.push_back(candidateLabel(n));
        labels.push_back(sideLabel(n));
        buttons.push_back(toggle(n));
        players.push_back(candidate(n));
        nodes.push_back(toggle(n) + "/Select");
        nodes.push_back(toggle(n) + "/Figure");
    }
    for (int p = 0; p < kPairCount; ++p) nodes.push_back(figure(p));
    for (const std::string& p : labels) parts_.add<engine::Label>(*this, p);
    for (const std::string& p : buttons) parts_.add<engine::Button>(*this, p);
    for (const std::string& p : players) parts_.add<engine::AnimationPlayer>(*this, p);
    for (const std::string& p : nodes) parts_.add(*this, p);
}

int PopupSigne::entryPair() {
    return checkedPair(config(*this).adversaire.whole());
}

void PopupSigne::ready() {
    findParts();
    stepA = entryPair();
    setText("Continuer/Continuer/Label", text("PopupSigneButton"));
    makePreviews();
    parts_.as<engine::Button>("Fleche1").pressed.connect(lifetime(), [this] { TonSigne(); });
    parts_.as<engine::Button>("Fleche2").pressed.connect(lifetime(), [this] { MonSigne(); });
    for (int n = 1; n <= kSigns; ++n) {
        parts_.as<engine::Button>(toggle(n)).toggled.connect(lifetime(), [this, n](bool on) {
            if (on) chooseSign(n);
        });
        loopCandidate(n);
    }
    parts_.as<engine::AnimationPlayer>("Animations/Signes")
        .finished.connect(lifetime(), [this](const std::string&) { playPreview(markedSign()); });
}

// The figures make the very gestures of the table: the pair's candidate signs one after
// the other, and the partner's four signs on the side's page.
void PopupSigne::makePreviews() {
    constexpr double kPartnerScale = 0.8;
    // Only the pair's own figure and the shared one of the secret pairs are ever shown.
    for (int p : {stepA, kSharedFigure}) {
        engine::Node& f = parts_[figure(p)];
        if (f.children().empty()) look::dressPreviewFigure(f, p, f.position);
    }
    for (int n = 1; n <= kSigns; ++n) {
        look::buildCandidate(parts_.as<engine::AnimationPlayer>(candidate(n)),
                             "Perso" + std::to_string(stepA), parts_[figure(stepA)], stepA, n,
                             &parts_[candidateLabel(n)]);
        engine::Node& partner = parts_[toggle(n) + "/Figure"];
        look::dressPreviewPartner(partner, partner.position, kPartnerScale);
        look::buildSidePreview(parts_.as<engine::AnimationPlayer>("Animations/Signes"), partner, n);
    }
}

const OpponentProfile& PopupSigne::profile() {
    if (profile_) return *profile_;
    engine::console("the sign popup was given no opponent profile: the pair's signs are unknown");
    return none_;
}

std::string PopupSigne::text(const std::string& key) const {
    return localText(*this, key);
}

void PopupSigne::setText(const std::string& path, const std::string& value) {
    parts_.as<engine::Label>(path).text = value;
}

void PopupSigne::showNode(const std::string& path, bool shown) {
    parts_[path].setVisible(shown);
}

void PopupSigne::pulseButtons() {
    parts_.as<engine::AnimationPlayer>("../Animations/MovingButtons").play("MovingButtonSigne");
}

// Each candidate sign loops on its own player, side by side with the three others.
void PopupSigne::loopCandidate(int k) {
    auto* player = &parts_.as<engine::AnimationPlayer>(candidate(k));
    player->finished.connect(lifetime(), [player](const std::string& name) { player->play(name); });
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
    tutorialLevel();
}

void PopupSigne::showCandidates(const OpponentProfile& p) {
    for (int n = 1; n <= kSigns; ++n) {
        showNode(candidateLabel(n), true);
        bool named = static_cast<int>(p.SignalTab.size()) >= n;
        setText(candidateLabel(n), named ? p.SignalTab[n - 1] : "");
        parts_.as<engine::AnimationPlayer>(candidate(n)).play("Perso" + std::to_string(stepA));
    }
}

void PopupSigne::showFigure(int pair) {
    for (int p = 0; p < kPairCount; ++p) showNode(figure(p), p == pair);
}

// Level -2 teaches the side's sign only, level -1 the opponents' signs only.
void PopupSigne::tutorialLevel() {
    int level = Progress(gameData(*this)).adventureLevel();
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
    for (int n = 1; n <= kSigns; ++n) {
        auto& b = parts_.as<engine::Button>(toggle(n));
        b.setGroup(group);
        // Set quietly: this is the sign already chosen, not a new choice.
        b.pressedState = n == sign;
    }
}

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
    auto& first = parts_[toggle(1)];
    auto& second = parts_[toggle(2)];
    auto& third = parts_[toggle(3)];
    auto& label = parts_[sideLabel(1)];
    auto& label2 = parts_[sideLabel(2)];
    double x = (second.position.x + third.position.x) / 2;
    label.position.x = x + label2.position.x - second.position.x;
    first.position.x = x;
    ConfigManager& c = config(*this);
    c.signe = 1;
    c.saveConfig();
    for (int n = 1; n <= kSigns; ++n) parts_.as<engine::Button>(toggle(n)).pressedState = n == 1;
    markSign(1);
    playPreview(1);
}

// The partner of this pair is too afraid to make any sign: no choice, a sentence instead.
void PopupSigne::afraidPartner() {
    for (int n : {1, 3, 4}) showNode(sideLabel(n), false);
    for (int n = 1; n <= kSigns; ++n) showNode(toggle(n), false);
    auto& sentence = parts_.as<engine::Label>(sideLabel(2));
    auto& first = parts_.as<engine::Control>(toggle(1));
    auto& last = parts_.as<engine::Control>(toggle(kSigns));
    sentence.text = text("PopupMenuSigne");
    sentence.style.color = engine::Color::fromHex("a70707");
    sentence.autowrap = true;
    sentence.position = {first.position.x, first.position.y + 30};
    sentence.size = {last.position.x + last.size.x - first.position.x, 140};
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

int PopupSigne::markedSign() const {
    for (int k = 1; k < kSigns; ++k)
        if (parts_[toggle(k) + "/Select"].visible()) return k;
    return kSigns;
}

void PopupSigne::playPreview(int n) {
    parts_.as<engine::AnimationPlayer>("Animations/Signes").play("Signe" + std::to_string(n));
}

// Every opening of the side's page draws again; the last draw is the match's sign.
void PopupSigne::drawOpponentsSign() {
    Progress p(gameData(*this));
    p.setOpponentsSign(tree()->random().whole(1, kSigns + 1));
    p.save();
}

}  // namespace zibs
