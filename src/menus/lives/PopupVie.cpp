/*
 * Fills the popup's texts on ready, then serves two separate flows. Back lifts the pause and, when
 * flag names a table popup, shows that one again and pauses anew. When the interstitial closes,
 * the screen changes to the one InterstitialPubButton names, so that field has to be set before
 * the advert is shown.
 */
#include "menus/lives/PopupVie.h"

#include "engine/Advert.h"
#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "services/Services.h"
#include "table/popups/ResultButton.h"

namespace zibs {

namespace {

constexpr const char* kUnlimited = "∞";

}  // namespace

void PopupVie::setText(const char* path, const std::string& text) {
    engine::require<engine::Label>(*this, path).text = text;
}

void PopupVie::ready() {
    setText("Header/HeaderLabel", localText(*this, "PopupVieHeader"));
    setText("FirstPart/Vie", localText(*this, "PopupVieLabel1"));
    setText("FirstPart/ProchaineVie", localText(*this, "PopupVieLabel2"));
    setText("FirstPart/VieValue", kUnlimited);
    setText("FirstPart/ProchaineVieValue", "-");
    setText("Retour/Label", localText(*this, "BackButton"));
    auto& heart = engine::require<engine::AnimationPlayer>(*this, "Animations/HeartMoves");
    // Replays whichever animation has just ended, so the heart keeps moving.
    heart.finished.connect(lifetime(), [&heart](const std::string& name) { heart.play(name); });
    heart.play("SlowMove");
    engine::require<engine::Button>(*this, "Retour").pressed.connect(lifetime(), [this] {
        _on_Retour_released();
    });

    advert_ = &engine::require<engine::AdvertNode>(*this, "AdvertNode");
    // Both handlers are connected before loadInterstitial() below, so an outcome reported during
    // that call still reaches them.
    advert_->interstitialClosed.connect(lifetime(),
                                        [this] { _on_AdvertNode_interstitial_closed(); });
    advert_->interstitialFailedToLoad.connect(
        lifetime(), [this] { _on_AdvertNode_interstitial_failed_to_load(); });
    if (advertPresent()) {
        // The pre-match screen (root `Control`) is never left through an advert.
        if (engine::screenRoot(*this).name() == "SceneRoot") advert_->loadInterstitial();
        auto& label = engine::require<engine::Label>(*this, "Pub/Label");
        label.text = localText(*this, "PubBouton3");
        label.show();
    }
    restAdvertButton();
}

// Lives never run out, so there is nothing to earn: the advert button stays at rest.
void PopupVie::restAdvertButton() {
    engine::require<engine::Button>(*this, "Pub").disabled = true;
    engine::require<engine::Node>(*this, "Pub/Bouton").modulate = engine::Color::fromHex("821d1d");
}

// advert_ is null until ready() has found the node, so an earlier call answers false.
bool PopupVie::advertPresent() const {
    return advert_ && advert_->present();
}

void PopupVie::showPub() {
    if (advertPresent()) advert_->showInterstitial();
}

void PopupVie::_on_Retour_released() {
    // The pause is lifted first and set again only if a table popup reappears: "Pop1" ends with
    // the round result popup shown and the tree paused, an empty flag with the tree running.
    tree()->paused = false;
    const char* again = flag == "Pop1"   ? "/root/SceneRoot/Popup"
                        : flag == "Pop2" ? "/root/SceneRoot/PopupFinTournoi"
                                         : nullptr;
    if (again) {
        if (engine::Node* popup = find(again)) {
            popup->show();
            tree()->paused = true;
        } else {
            engine::console(std::string("the lives popup cannot show ") + again + " again");
        }
        // Cleared even when the popup was not found, so a later Back without a new flag just
        // closes.
        flag.clear();
    }
    hide();
}

void PopupVie::_on_AdvertNode_interstitial_closed() {
    const char* to = InterstitialPubButton == "Continuer" ? "Scenes/PreMatch"
                     : InterstitialPubButton == "Retour"  ? "Scenes/MainMenu"
                                                          : nullptr;
    // With any other value, the initial empty string included, both the screen and the pause stay
    // as they are.
    if (!to) return;
    tree()->paused = false;
    tree()->changeScene(to);
}

// The table's ways out then change screen without asking for the advert; the other
// screens hold none of them.
void PopupVie::_on_AdvertNode_interstitial_failed_to_load() {
    engine::console(
        "the interstitial advert failed to load: the table's buttons leave by themselves");
    // A path that finds nothing gives null, which the cast passes on, so screens without these
    // buttons are skipped.
    for (const char* path :
         {"/root/SceneRoot/Popup/Control/Continuer2", "/root/SceneRoot/Popup/Control/Retour"})
        if (auto* b = dynamic_cast<ResultButton*>(find(path))) b->Loaded = false;
    // The flag is set by property name, so this code needs no knowledge of the popup's class; a
    // false result means the name was not accepted.
    if (engine::Node* end = find("/root/SceneRoot/PopupFinTournoi"))
        if (!end->setProperty("Loaded", false))
            engine::console("the end-of-challenge popup takes no advert flag");
}

}  // namespace zibs
