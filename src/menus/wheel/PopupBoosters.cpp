/*
 * Runs the boosters popup around one video button that is loading, ready, failed or used up, with
 * the advert node's signals moving it from one state to the next. ready picks the first state from
 * the spin times in the save, loading asks for a video, loaded enables the button and a press
 * shows the video. A reward is first stored as earned by rewarded, and closed then turns it into
 * an open wheel. parts_ must be filled by findParts before anything else runs, and advert_ may
 * stay null.
 */
#include "menus/wheel/PopupBoosters.h"

#include "engine/Advert.h"
#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "menus/TopMenu.h"
#include "menus/mainmenu/WheelDay.h"
#include "services/Progress.h"
#include "services/Services.h"

namespace zibs {

namespace {

// Tint of a button that is off; loaded puts white back when the video button can be used again.
constexpr const char* kOff = "821d1d";

}  // namespace

// Each part with the kind the popup takes it as: a node of another kind refuses the screen
// while it opens, not on the tap that would use it.
void PopupBoosters::findParts() {
    for (const char* p :
         {"Header/HeaderLabel", "Retour/Label", "SecondPart/FreeBonus/Label",
          "SecondPart/ExtraFreeBonus2/Label", "SecondPart/ExtraFreeBonus2/Pub/Label"})
        parts_.add<engine::Label>(*this, p);
    for (const char* p : {"Retour", "SecondPart/FreeBonus", "SecondPart/ExtraFreeBonus2/Pub"})
        parts_.add<engine::Button>(*this, p);
    for (const char* p : {"Animations/Moves", "Animations/RoueFortune", "Animations/LoadingPub"})
        parts_.add<engine::AnimationPlayer>(*this, p);
    // These are taken as plain nodes, since they are only tinted, shown or hidden here.
    for (const char* p : {"SecondPart/FreeBonus/Bouton", "SecondPart/ExtraFreeBonus2/Pub/Bouton",
                          "SecondPart/ExtraFreeBonus2/Pub/Loading", "Roue"})
        parts_.add(*this, p);
    parts_.add<TopMenu>(*this, "../TopMenu");
}

void PopupBoosters::ready() {
    findParts();
    // May be null on a screen without this node, so each use of advert_ tests it first.
    advert_ = findAs<engine::AdvertNode>("AdvertNode");
    parts_.as<engine::Label>("Header/HeaderLabel").text = localText(*this, "PopupBoosterHeader");
    parts_.as<engine::Label>("Retour/Label").text = localText(*this, "PopupMenuBouton6");
    parts_.as<engine::Label>("SecondPart/ExtraFreeBonus2/Label").text =
        localText(*this, "PopupBoosterBonus");
    // Each end starts the same animation again, which makes both of them loop.
    for (const char* p : {"Animations/Moves", "Animations/RoueFortune"}) {
        auto* player = &parts_.as<engine::AnimationPlayer>(p);
        player->finished.connect(lifetime(), [player](const std::string& a) { player->play(a); });
    }
    parts_.as<engine::AnimationPlayer>("Animations/Moves").play("SlowMove");
    offButton("SecondPart/FreeBonus", "SecondPart/FreeBonus/Bouton");
    parts_.as<engine::Label>("SecondPart/FreeBonus/Label").text = localText(*this, "PubBouton5");
    parts_.as<engine::Button>("SecondPart/FreeBonus").pressed.connect(lifetime(), [this] {
        openWheel();
    });
    parts_.as<engine::Button>("SecondPart/ExtraFreeBonus2/Pub").pressed.connect(lifetime(), [this] {
        pubPressed();
    });
    parts_.as<engine::Button>("Retour").up.connect(lifetime(), [this] { back(); });
    connectAdvert();

    Progress p(gameData(*this));
    long long now = tree()->unixTime();
    if (!spinUsedToday(p.freeSpinTime(), now)) {
        parts_.as<engine::AnimationPlayer>("Animations/RoueFortune").play("RoueFortune");
        offButton("SecondPart/ExtraFreeBonus2/Pub", "SecondPart/ExtraFreeBonus2/Pub/Bouton");
    }
    // With the extra spin already taken today no video is requested: the button is turned off and
    // only its label changes.
    if (spinUsedToday(p.extraSpinTime(), now)) {
        pubLabel("PubBouton1");
        offButton("SecondPart/ExtraFreeBonus2/Pub", "SecondPart/ExtraFreeBonus2/Pub/Bouton");
    } else {
        loading();
    }
}

void PopupBoosters::connectAdvert() {
    if (!advert_) return;
    advert_->rewardedVideoFailedToLoad.connect(lifetime(), [this] { failed(); });
    advert_->rewardedVideoLoaded.connect(lifetime(), [this] { loaded(); });
    advert_->rewarded.connect(lifetime(), [this] { rewarded(); });
    advert_->rewardedVideoClosed.connect(lifetime(), [this] { closed(); });
}

// The button and the node that carries its colour are separate, so both change here together, and
// enabling the button again has to undo both, as loaded does.
void PopupBoosters::offButton(const std::string& button, const std::string& tinted) {
    parts_.as<engine::Button>(button).disabled = true;
    parts_[tinted].modulate = engine::Color::fromHex(kOff);
}

// The label and the loading sign exclude each other: this shows the label and hides the sign, and
// loading does the reverse.
void PopupBoosters::pubLabel(const std::string& key) {
    auto& label = parts_.as<engine::Label>("SecondPart/ExtraFreeBonus2/Pub/Label");
    label.text = localText(*this, key);
    label.show();
    parts_["SecondPart/ExtraFreeBonus2/Pub/Loading"].hide();
}

// Without an advertising service no video will ever load: the button says so at once
// instead of a loading sign that would turn forever.
void PopupBoosters::loading() {
    // Stays disabled until loaded runs, so a tap cannot ask for a video that is not there yet.
    parts_.as<engine::Button>("SecondPart/ExtraFreeBonus2/Pub").disabled = true;
    if (!advert_ || !advert_->present()) {
        failed();
        return;
    }
    parts_["SecondPart/ExtraFreeBonus2/Pub/Label"].hide();
    parts_["SecondPart/ExtraFreeBonus2/Pub/Loading"].show();
    parts_.as<engine::AnimationPlayer>("Animations/LoadingPub").playBackwards("LoadingPub");
    // The request goes out last: an answer that came at once would otherwise have its label
    // covered again by the loading sign.
    advert_->loadRewardedVideo();
}

// Reached from the advert's signal, and straight from loading when there is no service to ask.
void PopupBoosters::failed() {
    parts_.as<engine::AnimationPlayer>("Animations/LoadingPub").stop();
    offButton("SecondPart/ExtraFreeBonus2/Pub", "SecondPart/ExtraFreeBonus2/Pub/Bouton");
    pubLabel("PubBouton4");
}

void PopupBoosters::loaded() {
    parts_.as<engine::AnimationPlayer>("Animations/LoadingPub").stop();
    parts_.as<engine::Button>("SecondPart/ExtraFreeBonus2/Pub").disabled = false;
    parts_["SecondPart/ExtraFreeBonus2/Pub/Bouton"].modulate = engine::Color::white();
    pubLabel("PubBouton2");
}

void PopupBoosters::pubPressed() {
    // Must be set before the video is shown, because rewarded ignores a reward while it is false.
    RoueBoostPub = true;
    if (advert_ && advert_->present()) advert_->showRewardedVideo();
}

void PopupBoosters::rewarded() {
    if (!RoueBoostPub) return;
    Progress p(gameData(*this));
    // Saved at once. closed reads this mark later, through a Progress of its own, to tell a
    // rewarded video from one shut early.
    p.setExtraSpinEarned(true);
    p.save();
}

void PopupBoosters::closed() {
    offButton("SecondPart/ExtraFreeBonus2/Pub", "SecondPart/ExtraFreeBonus2/Pub/Bouton");
    Progress p(gameData(*this));
    // No mark means the video was closed without a reward, so another one is loaded and the player
    // can try again.
    if (!p.extraSpinEarned()) {
        loading();
        return;
    }
    // Stored with the spin's own save.
    p.setExtraSpinEarned(false);
    pubLabel("PubBouton1");
    openWheel();
}

void PopupBoosters::openWheel() {
    // The rest of the tree stays paused behind the wheel until back releases it.
    tree()->paused = true;
    parts_["Roue"].show();
}

void PopupBoosters::back() {
    auto& top = parts_.as<TopMenu>("../TopMenu");
    // Vie is shown only if the top bar has it.
    if (engine::Node* vie = top.find("Vie")) vie->show();
    top.ShowEtoile();
    top.ShowEtoile2();
    tree()->paused = false;
    hide();
}

}  // namespace zibs
