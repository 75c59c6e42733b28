/*
 * Sets up the main menu on entry: it wires the buttons, writes the captions, takes over the music
 * and draws the badge and star totals. After that, presses lead either to a popup, which pauses
 * the tree, or through `openScreen` to another screen. Saved data is read afresh through
 * `Progress` at each use, while `process` checks frame by frame whether a visible badge is still
 * due.
 */
#include "menus/mainmenu/TestAd.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "menus/TopMenu.h"
#include "menus/mainmenu/ScreenRequest.h"
#include "menus/mainmenu/WheelDay.h"
#include "menus/progress/Progression.h"
#include "services/Audio.h"
#include "services/Progress.h"
#include "services/Services.h"

namespace zibs {

namespace {

constexpr const char* kMenu = "Control/Menu/";

}  // namespace

void TestAd::ready() {
    badge_ = &engine::require<engine::Node>(*this, std::string(kMenu) + "RoueFortune/Warning");
    connect("Infos", &TestAd::_on_Infos_pressed);
    connect("RegleDuJeu", &TestAd::_on_RegleDuJeu_pressed);
    connect("Options", &TestAd::_on_Options_pressed);
    connect("RoueFortune", &TestAd::_on_RoueFortune_pressed);
    connect("Succes", &TestAd::_on_Succes_pressed);
    connect("ReglesTuto", &TestAd::_on_ReglesTuto_pressed);
    label("Infos/Label", "MessageHeader");
    label("RegleDuJeu/Label", "RegleHeader");
    label("Options/Label", "OptionHeader");
    label("RoueFortune/Label", "RoueHeader");
    label("Succes/Label", "SuccesHeader1");
    label("ReglesTuto/Label", "TutoButton0");

    startMusic();
    badge_->setVisible(badgeDue());
    auto& pulse = engine::require<engine::AnimationPlayer>(*this, "Animations/Warning");
    // Connected before the first `play`: the handler starts the same animation again whenever it
    // ends, which keeps it running.
    pulse.finished.connect(
        lifetime(), [this](const std::string& name) { _on_Warning_animation_finished(name); });
    pulse.play("Warning");
    showStarTotals();
}

// Once both of today's spins are used the badge goes; it never comes back this visit.
void TestAd::process(double) {
    // The visibility test comes first, so once the badge is hidden the save is no longer read
    // every frame.
    if (badge_->visible() && !badgeDue()) badge_->hide();
}

void TestAd::connect(const std::string& button, void (TestAd::*handler)()) {
    // The lambda copies the member pointer, so it can run long after this call, and the connection
    // is bound to this node's lifetime.
    engine::require<engine::Button>(*this, kMenu + button).pressed.connect(lifetime(), [=, this] {
        (this->*handler)();
    });
}

void TestAd::label(const std::string& path, const char* key) {
    engine::require<engine::Label>(*this, kMenu + path).text = localText(*this, key);
}

void TestAd::startMusic() {
    Audio& a = audio(*this);
    if (a.isPlaying("Musique"))
        a.PlayToMenuMusique();
    else
        a.play("MusiqueMenu");
}

bool TestAd::badgeDue() const {
    // With a free spin today and an extra spin yesterday, only one of the two tests in
    // `wheelBadgeShown` holds, so the badge is due; both must fall on today to end it.
    Progress p(gameData(*this));
    return wheelBadgeShown(p.freeSpinTime(), p.extraSpinTime(), tree()->unixTime());
}

void TestAd::showStarTotals() {
    Progress p(gameData(*this));
    engine::require<engine::Label>(*this, "TopMenu/Etoile/Label").text =
        std::to_string(p.starTotal());
    engine::require<engine::Label>(*this, "TopMenu/Etoile2/Label").text =
        std::to_string(progression::challengeTotal(p));
}

void TestAd::openPopup(const std::string& popup) {
    engine::require<engine::Node>(*this, "TopMenu").hide();
    tree()->paused = true;
    engine::require<engine::Node>(*this, popup).show();
}

void TestAd::_on_Infos_pressed() {
    openPopup("PopupInfo");
}

void TestAd::_on_RegleDuJeu_pressed() {
    openPopup("PopupInfo2");
}

void TestAd::_on_Options_pressed() {
    openScreen("Scenes/Options");
}

void TestAd::_on_Succes_pressed() {
    openScreen("Scenes/Succes");
}

void TestAd::_on_ReglesTuto_pressed() {
    openScreen("Scenes/Tuto/RegleJeu");
}

// The wheel while today's free spin is still to take, the boosters popup after it; a menu
// without them says so and goes on as it was.
void TestAd::_on_RoueFortune_pressed() {
    bool freeSpinUsed = spinUsedToday(Progress(gameData(*this)).freeSpinTime(), tree()->unixTime());
    const char* popup = freeSpinUsed ? "PopupBoosters" : "Roue";
    engine::Node* shown = find(popup);
    // Tested before anything is hidden or paused, since a pause with no popup to lift it would
    // leave the menu stuck.
    if (!shown) {
        engine::console(std::string("no ") + popup + " on the main menu: the wheel stays shut");
        return;
    }
    // Only these three parts go, not the whole `TopMenu` as in `openPopup`; whatever else the bar
    // holds is left alone.
    for (const char* part : {"TopMenu/Vie", "TopMenu/Etoile", "TopMenu/Etoile2"})
        engine::require<engine::Node>(*this, part).hide();
    shown->show();
    tree()->paused = true;
}

void TestAd::_on_Warning_animation_finished(const std::string& name) {
    engine::require<engine::AnimationPlayer>(*this, "Animations/Warning").play(name);
}

bool TestAd::openScreen(const std::string& path) {
    return requestScreen(*this, loadingScene, path);
}

}  // namespace zibs
