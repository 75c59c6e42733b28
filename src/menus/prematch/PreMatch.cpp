/*
 * Finds the screen's nodes, connects its buttons and answers the presses. Three strings,
 * AventureScreen, ChallengeScreen and RecapScreen, tell which view is open, and the same two
 * buttons do different work according to them, moving a view between `oui` and `plus`. The
 * accessors read parts_, so findParts() has to run before connectButtons() and enter(). Starting a
 * match updates the record and the settings, saves both, and then leaves through leaveFor().
 */
#include "menus/prematch/PreMatch.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "menus/TopMenu.h"
#include "menus/choosers/AnimationsPreMatch.h"
#include "menus/choosers/Popup2Tuto.h"
#include "menus/prematch/PopupMode.h"
#include "menus/progress/Progression.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"

namespace zibs {

namespace pg = progression;

namespace {

// The screen's own parts by the kind it takes them as, so that a node of another kind
// refuses the screen while it opens.
constexpr const char* kLabels[] = {"Header/HeaderLabel",
                                   "Button/MenuButton/Label",
                                   "Button/BackButton/Label",
                                   "Button/AbandonnerButton/Label",
                                   "Mode/Label",
                                   "Details/Nom",
                                   "Details/Description"};
constexpr const char* kButtons[] = {"Button/MenuButton",
                                    "Button/BackButton",
                                    "Button/AbandonnerButton",
                                    "Fleche",
                                    "Fleche2",
                                    "Mode"};
constexpr const char* kSprites[] = {"Fond", "Details/Personnage"};
// These are taken as plain nodes, with no kind demanded. PopupRecap is tested later in
// showRecap(), where another kind only logs a line.
constexpr const char* kNodes[] = {"Opacity",         "Details",         "Details/Inconnu",
                                  "Details/Defeat",  "EtoilesAventure", "AventureScreen",
                                  "ChallengeScreen", "PopupRecap",      "Popup"};

// Where each room sits behind the pre-match screen, as at the table.
struct Backdrop {
    engine::Vec2 position;
    engine::Vec2 scale;
};

Backdrop backdropOf(int variant) {
    switch (variant) {
        case -1:
            return {{550, 100}, {1, 1}};
        case 0:
            return {{514, 261.5}, {1.076, 1.055}};
        case 1:
            return {{490, 360}, {1, 1}};
        case 2:
            return {{490, 140}, {1, 1}};
        // Any other number gets the same place as the challenge list's backdrop; -2 itself does
        // not come here, since DefineFond() handles it first.
        default:
            return {{512, 300}, {1, 1}};
    }
}

}  // namespace

engine::Label& PreMatch::label(const std::string& path) const {
    return parts_.as<engine::Label>(path);
}
engine::Sprite& PreMatch::sprite(const std::string& path) const {
    return parts_.as<engine::Sprite>(path);
}
engine::Button& PreMatch::button(const std::string& path) const {
    return parts_.as<engine::Button>(path);
}
TopMenu& PreMatch::topMenu() const {
    return parts_.as<TopMenu>("TopMenu");
}

GameMode PreMatch::mode() const {
    return gameMode(config(*this));
}

Progress PreMatch::progress() const {
    return Progress(gameData(*this));
}

std::string PreMatch::text(const std::string& key) const {
    return localText(*this, key);
}

// Callers change the record through a Progress of their own and then call this, so it counts on
// every Progress from gameData() working on the same record.
void PreMatch::save() {
    progress().save();
}

// The accessors look paths up in parts_, so a node used through them needs an entry here, under
// the same path and with the kind the accessor asks for.
void PreMatch::findParts() {
    for (const char* p : kLabels) parts_.add<engine::Label>(*this, p);
    for (const char* p : kButtons) parts_.add<engine::Button>(*this, p);
    for (const char* p : kSprites) parts_.add<engine::Sprite>(*this, p);
    for (const char* p : kNodes) parts_.add(*this, p);
    for (const char* p : {"SlowMove", "GameInProgress"})
        parts_.add<engine::AnimationPlayer>(*this, p);
    parts_.add<PopupMode>(*this, "PopupMode");
    parts_.add<Popup2Tuto>(*this, "PopupChallenge");
    parts_.add<TopMenu>(*this, "TopMenu");
    parts_.add<AnimationsPreMatch>(*this, "Animations");
    // Ten tiles, as many as kLevelsPerWorld. The empty part registers the tile itself, so tile 3
    // gives AventureScreen/Control3, then its /Case and /Lock. Tiles count from 0 but stars from
    // 1.
    for (int i = 0; i < 10; ++i) {
        std::string tile = "AventureScreen/Control" + std::to_string(i);
        for (const char* part : {"", "/Case", "/Lock"}) parts_.add(*this, tile + part);
        parts_.add<engine::Button>(*this, tile + "/Case/Button");
        parts_.add<engine::Sprite>(*this, tile + "/Persos");
        parts_.add<engine::Label>(*this, tile + "/Head/Label");
        for (int k = 1; k <= 5; ++k) parts_.add(*this, tile + "/Etoile" + std::to_string(k));
    }
    for (int k = 1; k <= 5; ++k) parts_.add(*this, "EtoilesAventure/Etoile" + std::to_string(k));
    for (int j = 0; j < 3; ++j) {
        std::string slot = "ChallengeScreen/Challenge" + std::to_string(j);
        parts_.add(*this, slot);
        parts_.add<engine::Button>(*this, slot + "/Button");
        for (const char* part : {"/Control/Star/Label", "/Mode/Label"})
            parts_.add<engine::Label>(*this, slot + part);
        parts_.add<engine::Sprite>(*this, slot + "/Control/Trophée");
        for (int i = 0; i < 6; ++i)
            parts_.add<engine::Sprite>(*this, slot + "/Control/Personnage" + std::to_string(i));
    }
}

void PreMatch::connectButtons() {
    // The inner lambda copies `handler`, because the parameter is gone by the time a press
    // arrives.
    auto on = [this](const std::string& path, void (PreMatch::*handler)()) {
        button(path).pressed.connect(lifetime(), [this, handler] { (this->*handler)(); });
    };
    on("Button/BackButton", &PreMatch::_on_BackButton_pressed);
    on("Button/MenuButton", &PreMatch::_on_MenuButton_pressed);
    on("Button/AbandonnerButton", &PreMatch::_on_AbandonnerButton_pressed);
    on("Mode", &PreMatch::_on_Mode_pressed);
    for (const char* anim : {"SlowMove", "GameInProgress"}) {
        auto& player = parts_.as<engine::AnimationPlayer>(anim);
        // Playing the same name again on each finish keeps the animation going after loop() has
        // started it once. The captured reference is to the player node, not to a variable of the
        // loop body, so it outlives this pass.
        player.finished.connect(lifetime(),
                                [&player](const std::string& name) { player.play(name); });
    }
    choosers_.connect();
}

void PreMatch::ready() {
    findParts();
    connectButtons();
    enter();
}

// One name serves twice: it is the path of the player node and the animation that player runs.
void PreMatch::loop(const std::string& animation) {
    parts_.as<engine::AnimationPlayer>(animation).play(animation);
}

void PreMatch::setPlayText(const std::string& key) {
    label("Button/BackButton/Label").text = text(key);
}

void PreMatch::showMode(int variant) {
    node("Mode").show();
    label("Mode/Label").text = text("ModeName" + std::to_string(variant));
}

void PreMatch::DefineFond(int variant) {
    auto& fond = sprite("Fond");
    if (variant == -2) {
        fond.texture = "image/Table Menu.png";
        fond.position = {512, 300};
        fond.scale = {1, 1};
        return;
    }
    // Variant 1 gives image/Fond1.png at (490, 360). Position and scale are set on both paths of
    // this method, because the one sprite still holds those of the backdrop before it.
    fond.texture = "image/Fond" + std::to_string(variant) + ".png";
    Backdrop b = backdropOf(variant);
    fond.position = b.position;
    fond.scale = b.scale;
}

void PreMatch::_on_BackButton_pressed() {
    // While the recap is up, this press opens the details of the step to play instead of starting
    // the table. Moving to `plus` is what lets the next press go on to startMatch().
    if (RecapScreen == "oui") {
        RecapScreen = "plus";
        for (const char* n : {"PopupRecap", "Opacity", "ChallengeScreen"}) node(n).hide();
        node("Details").show();
        node("Mode").show();
        // Always the step to play, whichever step was browsed before.
        CurrentStep = progress().challengeStep();
        choosers_.stepParam(CurrentStep);
        return;
    }
    Progress p = progress();
    // CurrentStep counts only for Training with no match running, where it is the list position
    // shown. The other modes take their pair from the record.
    int pair = pg::startMatch(p, mode(), CurrentStep);
    save();
    ConfigManager& settings = config(*this);
    // The pair goes to the settings while the match state goes to the record, so each needs its
    // own save before the scene changes.
    settings.adversaire = pair;
    settings.saveConfig();
    // Lives are unlimited: nothing holds the start back.
    leaveFor("Scenes/GameTable");
}

void PreMatch::_on_MenuButton_pressed() {
    // Each press goes back one view: from step details to the recap, from challenge details to the
    // list, from level details to the map. With no view in `plus`, the press leaves for the main
    // menu.
    if (RecapScreen == "plus") {
        RecapScreen = "oui";
        node("PopupRecap").show();
        for (const char* n : {"Details", "Mode", "Fleche", "Fleche2"}) node(n).hide();
        return;
    }
    if (ChallengeScreen == "plus") {
        ChallengeScreen = "oui";
        for (const char* n : {"Button/BackButton", "Details", "Mode", "Fleche", "Fleche2"})
            node(n).hide();
        node("ChallengeScreen").show();
        // The list's own title again, not the name of the step last shown.
        label("Header/HeaderLabel").text = text("PreMatchHeaderChallenges");
        topMenu().HideEtoile();
        topMenu().SetValueEtoile2(pg::challengeTotal(progress()));
        DefineFond(-2);
        return;
    }
    // AventureScreen still reads `plus` when enter() runs, and enterAdventure() uses that to keep
    // the map page instead of working it out again.
    if (AventureScreen == "plus") {
        enter();
        return;
    }
    leaveFor("Scenes/MainMenu");
}

void PreMatch::_on_AbandonnerButton_pressed() {
    node("Popup").show();
    // Both answers of GiveUpPopup lift this pause; another way of hiding the popup would have to
    // lift it too, or the screen would stay paused.
    tree()->paused = true;
}

void PreMatch::_on_Mode_pressed() {
    parts_.as<PopupMode>("PopupMode").pop(static_cast<int>(progress().nextVariant()));
}

void PreMatch::leaveFor(const std::string& path) {
    if (loadingScene) return;
    // Raised before the call, so a request made while changeScene() is running is dropped as well.
    loadingScene = true;
    tree()->changeScene(path);
}

}  // namespace zibs
