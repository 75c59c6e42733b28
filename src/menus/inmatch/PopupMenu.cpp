/*
 * Runs the menu that lies over the table during a match: four pages for score, signs, options and
 * rules, and two tabs that ask about quitting or close the menu. ready comes first, since it fills
 * parts_, where the other methods look up nodes by path. popupMenu then refreshes texts, scores
 * and signs and opens the page held in page_, which also decides the header and the lit tab.
 * Choices of sign, language and volume go to the config manager and are saved at once.
 */
#include "menus/inmatch/PopupMenu.h"

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "menus/inmatch/InMatchRules.h"
#include "menus/options/LanguageToggles.h"
#include "players/look/SignPreviews.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Progress.h"
#include "services/RulesText.h"
#include "services/Services.h"
#include "table/popups/Popup.h"
#include "table/round/GameTable.h"
#include "table/rules/OpponentProfile.h"

namespace zibs {

namespace {

// The marker array in makePreviews and the label table in signLabel are sized for four signs too,
// so a change here must reach them.
constexpr int kSigns = 4;
constexpr std::size_t kRulesPageChars = 900;

// The node names of one tab: its container, the button in it and the caption in it, joined into
// paths by tab and tabCaption.
struct Tab {
    const char* control;
    const char* button;
    const char* caption;
};
// The order matters. The first four entries stand in the order of the Page values and of kPages,
// connectTabs gives index 4 to quitting and 5 to closing, and the caption keys PopupMenuBouton1 to
// PopupMenuBouton6 follow it as well.
constexpr std::array<Tab, 6> kTabs{{{"Control", "Score", "Score2"},
                                    {"Control2", "Signe", "Signe2"},
                                    {"Control3", "Paramètres", "Paramètres2"},
                                    {"Control4", "Règle du jeu", "Règles"},
                                    {"Control5", "Abandonner", "Abandonner2"},
                                    {"Control6", "Retour", "Retour2"}}};
// Indexed by the Page value in showPage.
constexpr std::array<const char*, 4> kPages{"ColumnScore", "ColumnSigne", "ColumnParametre",
                                            "ColumnRegle"};

std::string tab(std::size_t i) {
    // Index 0 gives "ColumnButtons/Control/Score".
    return std::string("ColumnButtons/") + kTabs[i].control + "/" + kTabs[i].button;
}
std::string tabCaption(std::size_t i) {
    return std::string("ColumnButtons/") + kTabs[i].control + "/" + kTabs[i].caption;
}
std::string toggle(int n) {
    return "ColumnSigne/Grid/Signe" + std::to_string(n);
}
// The sign names are not numbered in the sign order.
std::string signLabel(int n) {
    // Sign 1 is named by Label6 and sign 4 by Label5. The argument must lie in 1 to 4, or the
    // index leaves the table.
    static constexpr std::array<int, 4> kLabel{6, 8, 7, 5};
    return "ColumnSigne/Grid/Label" + std::to_string(kLabel[static_cast<std::size_t>(n - 1)]);
}
constexpr const char* kLanguageToggles = "ColumnParametre/Langue/Control";
std::string language(Language l) {
    // The stored name of a language doubles as its node name, so renaming one means renaming the
    // other.
    return std::string(kLanguageToggles) + "/" + std::string(storedName(l));
}
std::string face(int pair) {
    return "ColumnScore/Score/Tetes/Eux" + std::to_string(pair);
}
// The rules blocks are named after the choosable languages.
std::string rulesBlock(Language l) {
    return "ColumnRegle/" + std::string(storedName(l));
}

}  // namespace

std::string PopupMenu::text(const std::string& key) const {
    return localText(*this, key);
}

void PopupMenu::setText(const std::string& path, const std::string& value) {
    // The path must be one that findParts has added as a label.
    parts_.as<engine::Label>(path).text = value;
}

void PopupMenu::showNode(const std::string& path, bool shown) {
    parts_[path].setVisible(shown);
}

engine::Button& PopupMenu::button(const std::string& path) {
    return parts_.as<engine::Button>(path);
}

// Each part is found with the kind the menu takes it as, so that a node of another kind
// refuses the table while it opens rather than when its page is shown.
void PopupMenu::findParts() {
    // The paths are gathered in lists by kind, so that one loop per kind can add them with the
    // right type.
    std::vector<std::string> labels{"Header/Label",
                                    "Popup/Panel/Label",
                                    "Popup/Panel/Non/Label2",
                                    "Popup/Panel/Oui/Label2",
                                    "Popup2/Panel/Label",
                                    "ColumnScore/Label",
                                    "ColumnScore/Label2",
                                    "ColumnScore/Mode/Label",
                                    "ColumnParametre/Langue/Langue",
                                    "ColumnParametre/Musique/Musique",
                                    "ColumnParametre/Effets sonores/Effets sonores"};
    std::vector<std::string> buttons{"Popup/Panel/Non", "Popup/Panel/Oui", "Popup2/Panel/Close",
                                     "ColumnScore/Mode"};
    std::vector<std::string> faces{"ColumnScore/Score/Tetes/ScoreNous",
                                   "ColumnScore/Score/Tetes/ScoreEux",
                                   "ColumnScore/Score/Tetes/Nous"};
    // These are taken as plain nodes, whatever their own kind. The "../" paths lead to siblings of
    // the menu.
    std::vector<std::string> nodes{"Opacity",
                                   "Popup",
                                   "Popup2",
                                   "ColumnSigne/Grid",
                                   kLanguageToggles,
                                   "../TopMenu",
                                   "../Animations/PushButtons"};
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        buttons.push_back(tab(i));
        labels.push_back(tabCaption(i));
    }
    for (const char* p : kPages) nodes.emplace_back(p);
    for (int n = 1; n <= kSigns; ++n) {
        buttons.push_back(toggle(n));
        labels.push_back(signLabel(n));
        // Select marks the chosen sign, and Figure is the partner who performs the preview.
        nodes.push_back(toggle(n) + "/Select");
        nodes.push_back(toggle(n) + "/Figure");
    }
    for (int p = 0; p < kPairCount; ++p) faces.push_back(face(p));
    // Each choosable language needs a toggle and a rules block with a text, a page number and two
    // page buttons.
    for (Language l : kChoosableLanguages) {
        nodes.push_back(language(l));
        nodes.push_back(rulesBlock(l));
        labels.push_back(rulesBlock(l) + "/Texte");
        labels.push_back(rulesBlock(l) + "/Page");
        buttons.push_back(rulesBlock(l) + "/Precedent");
        buttons.push_back(rulesBlock(l) + "/Suivant");
    }
    for (const std::string& p : labels) parts_.add<engine::Label>(*this, p);
    for (const std::string& p : buttons) parts_.add<engine::Button>(*this, p);
    for (const std::string& p : faces) parts_.add<engine::Sprite>(*this, p);
    for (const std::string& p : nodes) parts_.add(*this, p);
    for (const char* p :
         {"ColumnParametre/Musique/MusiqueSlider", "ColumnParametre/Effets sonores/SonSlider"})
        parts_.add<engine::Slider>(*this, p);
    for (const char* p : {"Signes", "../Animations/MovingButtons"})
        parts_.add<engine::AnimationPlayer>(*this, p);
    // quit leaves the table through this sibling's changeScene.
    parts_.add<zibs::Popup>(*this, "../Popup");
}

void PopupMenu::ready() {
    // The steps below look their nodes up in parts_, so this has to run before them.
    findParts();
    startMusic();
    stepA = config(*this).adversaire.whole();
    // The pair number forms node names and text keys and picks the face shown, so a value outside
    // the range falls back to 0.
    if (stepA < 0 || stepA >= kPairCount) {
        engine::console("opponent pair " + std::to_string(stepA) + " is out of range: pair 0");
        stepA = 0;
    }
    makeGroups();
    setSliders();
    makePreviews();
    // Read before showSigns can run: centreGrid moves the first toggle and its label, and
    // resetGrid needs the original places to put them back.
    for (int n = 1; n <= kSigns; ++n) {
        gridX_[static_cast<std::size_t>(n - 1)] = parts_[toggle(n)].position.x;
        labelX_[static_cast<std::size_t>(n - 1)] = parts_[signLabel(n)].position.x;
    }
    // Only the first label is ever moved vertically here, so its height alone is kept.
    firstLabelY_ = parts_[signLabel(1)].position.y;
    // Tabs and sliders already have their starting states by now, so setting those states ran no
    // page, sub-popup or volume handler.
    connectTabs();
    connectControls();
}

// When the menu music is still playing it fades into the table's.
void PopupMenu::startMusic() {
    Audio& a = audio(*this);
    if (a.isPlaying("MusiqueMenu"))
        a.MenuToPlayMusique();
    else
        a.play("Musique");
}

// Set quietly: these are the stored choices, not new ones.
void PopupMenu::makeGroups() {
    tabs_ = std::make_shared<engine::ButtonGroup>();
    for (std::size_t i = 0; i < kTabs.size(); ++i) button(tab(i)).setGroup(tabs_);
    // The pressed states and pictures are taken from page_, so the page to be opened first has its
    // tab lit.
    lightTabs();
    // The chosen language's tab stands lit like the page tabs.
    auto lightIfOn = [](engine::Button& b) {
        b.texture = b.pressedState ? "image/OngletActif.png" : "image/Onglet.png";
    };
    bindLanguageToggles(parts_[kLanguageToggles], config(*this).language(), lifetime(), lightIfOn,
                        [this](Language l) { chooseLanguage(l); });
}

void PopupMenu::setSliders() {
    // musicMoved and soundMoved return early while firstCall and firstCall2 are set. Each flag is
    // cleared only after its slider holds the stored value, so that loading it is not taken for a
    // move by the player.
    ConfigManager& c = config(*this);
    parts_.as<engine::Slider>("ColumnParametre/Musique/MusiqueSlider").setValue(c.musique.whole());
    firstCall = false;
    parts_.as<engine::Slider>("ColumnParametre/Effets sonores/SonSlider").setValue(c.son.whole());
    firstCall2 = false;
}

// The previews are the partner's very gestures at the table.
void PopupMenu::makePreviews() {
    constexpr double kPartnerScale = 0.75;
    auto& player = parts_.as<engine::AnimationPlayer>("Signes");
    for (int n = 1; n <= kSigns; ++n) {
        engine::Node& partner = parts_[toggle(n) + "/Figure"];
        // The figure's own position is passed on, so the dressed partner stands where the screen
        // placed it.
        look::dressPreviewPartner(partner, partner.position, kPartnerScale);
        look::buildSidePreview(player, partner, n);
    }
    // Loops the preview. The markers are read again at each end instead of reusing the finished
    // name, so the loop follows the sign marked at that moment.
    player.finished.connect(lifetime(), [this](const std::string&) {
        std::array<bool, 4> markers{};
        for (int k = 1; k <= kSigns; ++k)
            markers[static_cast<std::size_t>(k - 1)] = parts_[toggle(k) + "/Select"].visible();
        playPreview(inmatch::markedSign(markers));
    });
}

void PopupMenu::connectTabs() {
    // toggled reports both going down and coming up. Only going down acts, or leaving a tab would
    // run its action again.
    auto on = [this](std::size_t i, auto action) {
        button(tab(i)).toggled.connect(lifetime(), [action](bool pressed) {
            if (pressed) action();
        });
    };
    on(0, [this] { showPage(Page::Score); });
    on(1, [this] { showPage(Page::Signe); });
    on(2, [this] { showPage(Page::Parametre); });
    on(3, [this] { showPage(Page::Regle); });
    // This opens no page, so page_ keeps its value and the header still belongs to the page
    // beneath.
    on(4, [this] { openSub("Popup"); });
    on(5, [this] { close(); });
}

void PopupMenu::connectControls() {
    button("Popup/Panel/Non").pressed.connect(lifetime(), [this] { closeSub("Popup"); });
    button("Popup/Panel/Oui").pressed.connect(lifetime(), [this] { quit(); });
    button("ColumnScore/Mode").pressed.connect(lifetime(), [this] { openSub("Popup2"); });
    button("Popup2/Panel/Close").pressed.connect(lifetime(), [this] { closeSub("Popup2"); });
    // The blocks have their own buttons, but all of them turn the one shared rulesPage_.
    for (Language l : kChoosableLanguages) {
        button(rulesBlock(l) + "/Precedent").pressed.connect(lifetime(), [this] {
            turnRulesPage(-1);
        });
        button(rulesBlock(l) + "/Suivant").pressed.connect(lifetime(), [this] {
            turnRulesPage(1);
        });
    }
    parts_.as<engine::Slider>("ColumnParametre/Musique/MusiqueSlider")
        .valueChanged.connect(lifetime(), [this](double v) { musicMoved(v); });
    parts_.as<engine::Slider>("ColumnParametre/Effets sonores/SonSlider")
        .valueChanged.connect(lifetime(), [this](double v) { soundMoved(v); });
    for (int n = 1; n <= kSigns; ++n)
        button(toggle(n)).toggled.connect(lifetime(), [this, n](bool pressed) {
            // The toggle that comes up reports too, and must not choose its sign.
            if (pressed) chooseSign(n);
        });
}

std::string PopupMenu::scoreTitle() const {
    Progress p(gameData(*this));
    // The namespace is needed: inside the class the plain name would find this method and not the
    // rule.
    return inmatch::scoreTitle(config(*this).tournoi.whole(), p.challengeStep(), p.adventureLevel(),
                               [this](const std::string& k) { return text(k); });
}

// Rewrites the menu's texts in the current language. It also runs at each page change, because the
// header depends on page_, so text set elsewhere on these labels is overwritten unless this method
// sets it too.
void PopupMenu::refreshLangue() {
    switch (page_) {
        case Page::Parametre:
            setText("Header/Label", text("PopupMenuHeaderOptions"));
            break;
        case Page::Signe:
            setText("Header/Label", text("PopupMenuHeaderSignes"));
            break;
        case Page::Score:
            setText("Header/Label", scoreTitle());
            break;
        case Page::Regle:
            setText("Header/Label", text("PopupMenuHeaderRegle"));
            break;
    }
    // The keys count from 1: tab 0 takes PopupMenuBouton1.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        setText(tabCaption(i), text("PopupMenuBouton" + std::to_string(i + 1)));
    for (int n = 1; n <= kSigns; ++n)
        setText(signLabel(n), text("PopupSigneLabel" + std::to_string(n)));
    setText("ColumnParametre/Langue/Langue", text("Option1"));
    setText("ColumnParametre/Musique/Musique", text("Option2"));
    setText("ColumnParametre/Effets sonores/Effets sonores", text("Option3"));
    int variant = static_cast<int>(Progress(gameData(*this)).nextVariant());
    setText("ColumnScore/Mode/Label", text("ModeName" + std::to_string(variant)));
    setText("Popup2/Panel/Label", text("ModeDescription" + std::to_string(variant)));
    // compt is read at each refresh, so the question changes once the round has started.
    setText("Popup/Panel/Label", text(inmatch::abandonKey(GameTable::of(*this).compt())));
    setText("Popup/Panel/Non/Label2", text("Non"));
    setText("Popup/Panel/Oui/Label2", text("Oui"));
    setText("ColumnScore/Label", text("PopupMenuName"));
    setText("ColumnScore/Label2", text("PopupMenuName" + std::to_string(stepA)));
    // Must follow the loop that names the signs. Without it, the showPage call in popupMenu would
    // put the name of sign 1 back over the sentence written by showSigns.
    if (GameTable::of(*this).profile().AfraidPartner) setText(signLabel(1), text("PopupMenuSigne"));
    showRules();
}

void PopupMenu::popupMenu() {
    parts_["../TopMenu"].zIndex = 0;
    refreshLangue();
    showScore();
    showSigns();
    show();
    // page_ is kept between openings, so the menu comes back on the page last shown.
    showPage(page_);
    parts_.as<engine::AnimationPlayer>("../Animations/MovingButtons").play("MovingButtonMenu");
}

void PopupMenu::showScore() {
    GameTable& table = GameTable::of(*this);
    int ours = table.ReadScore(1);
    int theirs = inmatch::shownOpponentScore(table.ReadScore(2), table.compt());
    // The score frames go in twos: a score of 5 takes frame 10.
    parts_.as<engine::Sprite>("ColumnScore/Score/Tetes/ScoreNous").setFrame(ours * 2);
    parts_.as<engine::Sprite>("ColumnScore/Score/Tetes/ScoreEux").setFrame(theirs * 2);
    zibs::Popup::FaceFrames faces = zibs::Popup::faceFrames(ours, theirs);
    parts_.as<engine::Sprite>("ColumnScore/Score/Tetes/Nous").setFrame(faces.nous);
    // One face per pair lies on the page; only that of the current opponents is shown and follows
    // the score.
    for (int p = 0; p < kPairCount; ++p) {
        showNode(face(p), p == stepA);
        if (p == stepA) parts_.as<engine::Sprite>(face(p)).setFrame(faces.eux);
    }
}

// Lays out the signs page for the present pair: the full grid is restored, then cut down to what
// the profile allows, and at the end the toggles are matched to the markers.
void PopupMenu::showSigns() {
    signs_ = std::make_shared<engine::ButtonGroup>();
    for (int n = 1; n <= kSigns; ++n) button(toggle(n)).setGroup(signs_);
    // An earlier opening may have left toggles hidden or moved, so each layout starts from the
    // full grid.
    resetGrid();
    const OpponentProfile& p = GameTable::of(*this).profile();
    switch (inmatch::signChoice(p.PartnerOnlyHand, p.AfraidPartner)) {
        case inmatch::SignChoice::HandOnly:
            for (int n = 2; n <= kSigns; ++n) {
                showNode(signLabel(n), false);
                showNode(toggle(n), false);
            }
            centreGrid(1);
            // Unlike chooseSign, marking does not touch the config, so the player's saved sign
            // survives a pair that offers only the hand.
            markSign(1);
            playPreview(1);
            break;
        case inmatch::SignChoice::None:
            // Label 1 stays visible, since it carries the sentence that replaces the signs.
            for (int n = 2; n <= kSigns; ++n) showNode(signLabel(n), false);
            for (int n = 1; n <= kSigns; ++n) showNode(toggle(n), false);
            setText(signLabel(1), text("PopupMenuSigne"));
            centreGrid(0);
            break;
        case inmatch::SignChoice::Every: {
            int sign = savedSign();
            markSign(sign);
            playPreview(sign);
        }
    }
    for (int n = 1; n <= kSigns; ++n) {
        // Taking the pressed state from the marker keeps the two in step whichever case ran above.
        const bool shownAsChosen = parts_[toggle(n) + "/Select"].visible();
        button(toggle(n)).pressedState = shownAsChosen;
    }
}

// Every toggle and name back in its row, before the pair decides what is offered.
void PopupMenu::resetGrid() {
    for (int n = 1; n <= kSigns; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        showNode(signLabel(n), true);
        showNode(toggle(n), true);
        parts_[toggle(n)].position.x = gridX_[k];
        auto& label = parts_.as<engine::Label>(signLabel(n));
        label.position.x = labelX_[k];
        // Undoes the colour centreGrid gives the sentence.
        label.style.color = engine::Color::fromHex("3e200c");
    }
    parts_[signLabel(1)].position.y = firstLabelY_;
    // centreGrid widens the first label for the sentence but leaves the second alone, so the
    // second supplies the normal width.
    parts_.as<engine::Label>(signLabel(1)).size.x = parts_.as<engine::Control>(signLabel(2)).size.x;
}

// One column: the first toggle in the middle of the row; none: the sentence across it.
void PopupMenu::centreGrid(int columns) {
    auto& first = parts_.as<engine::Control>(toggle(1));
    auto& last = parts_.as<engine::Control>(toggle(kSigns));
    auto& label = parts_.as<engine::Label>(signLabel(1));
    const double left = gridX_[0];
    // The right edge of the row is the place of the last toggle plus its width.
    const double right = gridX_[kSigns - 1] + last.size.x;
    if (columns == 1) {
        // In a row from 0 to 400, a toggle 100 wide lands at 150.
        first.position.x = (left + right - first.size.x) / 2;
        // Keeps the label's original offset from its toggle: 10 to the right before, 10 to the
        // right after.
        label.position.x = first.position.x + labelX_[0] - gridX_[0];
        return;
    }
    // The sentence stands in the middle of the empty row.
    constexpr double kSentenceY = 200;
    label.position = {left, kSentenceY};
    label.size.x = right - left;
    label.style.color = engine::Color::fromHex("a70707");
}

int PopupMenu::savedSign() {
    ConfigManager& c = config(*this);
    int sign = c.signe.whole();
    if (sign >= 1 && sign <= kSigns) return sign;
    // The bad value is logged and read as 1, but not written back.
    engine::console("the side's sign " + std::to_string(sign) + " is out of range: sign 1");
    return 1;
}

void PopupMenu::chooseSign(int n) {
    // The marker moves before the preview starts, because the finished handler replays whatever is
    // marked.
    markSign(n);
    playPreview(n);
    ConfigManager& c = config(*this);
    c.signe = n;
    c.saveConfig();
}

void PopupMenu::markSign(int n) {
    for (int k = 1; k <= kSigns; ++k) showNode(toggle(k) + "/Select", k == n);
}

void PopupMenu::playPreview(int n) {
    parts_.as<engine::AnimationPlayer>("Signes").play("Signe" + std::to_string(n));
}

void PopupMenu::showPage(Page page) {
    // Set first, since refreshLangue and lightTabs both read it.
    page_ = page;
    const auto shown = static_cast<std::size_t>(page);
    for (std::size_t i = 0; i < kPages.size(); ++i) showNode(kPages[i], i == shown);
    refreshLangue();
    lightTabs();
}

// The tab of the page shown stays lit, whichever tab was pressed last.
void PopupMenu::lightTabs() {
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        engine::Button& b = button(tab(i));
        // page_ covers only the first four tabs, so the quit and close tabs go dark again after a
        // tap.
        const bool lit = i == static_cast<std::size_t>(page_);
        b.pressedState = lit;
        b.texture = lit ? "image/OngletActif.png" : "image/Onglet.png";
    }
}

void PopupMenu::showRules() {
    // A language without rules of its own reads the block of the toggle shown on.
    const Language langue = shownChoice(config(*this).language());
    for (Language l : kChoosableLanguages) showNode(rulesBlock(l), langue == l);
    // Cut again at each call, because the language may have changed since the last one.
    rulesPages_ = inmatch::rulesPages(rulesText(langue), kRulesPageChars);
    // An empty text gives no pages. One blank page keeps the upper limit below at 0 and the index
    // valid.
    if (rulesPages_.empty()) rulesPages_.emplace_back();
    // The page is kept when the language changes, and the new text may be shorter: index 5 in a
    // text of 4 pages becomes 3, shown as "4 / 4".
    rulesPage_ = std::clamp(rulesPage_, 0, static_cast<int>(rulesPages_.size()) - 1);
    const std::string block = rulesBlock(langue);
    setText(block + "/Texte", rulesPages_[static_cast<std::size_t>(rulesPage_)]);
    setText(block + "/Page",
            std::to_string(rulesPage_ + 1) + " / " + std::to_string(rulesPages_.size()));
    showNode(block + "/Precedent", rulesPage_ > 0);
    showNode(block + "/Suivant", rulesPage_ + 1 < static_cast<int>(rulesPages_.size()));
}

void PopupMenu::turnRulesPage(int by) {
    // A sum outside the range is brought back by the clamp in showRules.
    rulesPage_ += by;
    showRules();
}

// While a sub-popup is open only it reacts: it covers the menu and takes every tap.
void PopupMenu::openSub(const std::string& popup) {
    showNode(popup, true);
    showNode("Opacity", true);
    // The tap has pressed the quit tab; this hands the light back to the tab of the page shown.
    lightTabs();
}

void PopupMenu::closeSub(const std::string& popup) {
    showNode(popup, false);
    // Both sub-popups share this layer, so closing either one removes it.
    showNode("Opacity", false);
}

void PopupMenu::close() {
    hide();
    // Leaves no confirmation or opacity layer behind for the next opening.
    closeSub("Popup");
    tree()->paused = false;
    lightTabs();
}

// The provisional point of a started round stays in the stored score.
void PopupMenu::quit() {
    showNode("Opacity", false);
    // The pause belongs to the tree and not to this menu, so it is lifted before the scene
    // changes.
    tree()->paused = false;
    parts_.as<zibs::Popup>("../Popup").changeScene("Scenes/MainMenu");
}

void PopupMenu::chooseLanguage(Language language) {
    Audio& a = audio(*this);
    a.play("Clic");
    ConfigManager& c = config(*this);
    // Set before the refreshes, since showRules reads the language from the config.
    c.setLanguage(language);
    refreshLangue();
    GameTable::of(*this).refreshLanguage();
    c.saveConfig();
}

void PopupMenu::musicMoved(double value) {
    if (firstCall) return;
    // The fraction is dropped: 7.9 is stored as 7.
    const int level = static_cast<int>(value);
    // The table's music changes at once, so the player hears the new level while moving the
    // slider.
    audio(*this).changeVolumeMusique("Musique", level);
    ConfigManager& c = config(*this);
    c.musique = level;
    c.saveConfig();
    audio(*this).play("Clic");
}

void PopupMenu::soundMoved(double value) {
    if (firstCall2) return;
    ConfigManager& c = config(*this);
    // Unlike musicMoved, this makes no volume call and only stores the level.
    c.son = static_cast<int>(value);
    c.saveConfig();
    audio(*this).play("Clic");
}

}  // namespace zibs
