/*
 * Runs the Freeze, Joker and Signal boosters at the table. A press goes through pressBooster:
 * Freeze and Joker open a pick that pauses the tree, while Signal is used at once. In a pick,
 * choosing an opponent runs freeze and choosing a hand card runs joker; both set picked_, which
 * shuts out further input until leavePick closes the pick and resumes the tree. The stock is spent
 * on that choice, so a pick left without one costs nothing. findParts has to run first, as the
 * other methods take their nodes from parts_.
 */
#include "table/boosters/Boosters.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/Audio.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "table/boosters/PopupSignal.h"
#include "table/round/Chrono.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"
#include "table/rules/Cards.h"

namespace zibs {

namespace {

constexpr double kFreezeSeconds = 15;
constexpr const char* kGrey = "696262";

std::string card(int k) {
    return "../Sprite" + std::to_string(k);
}

// What turns black in the Freeze pick: the room and the partner, who cannot be picked.
const std::vector<std::string> kBlackened{
    "../Scene/Fond",        "../Scene/Player2",      "../Scene/BrasFace",
    "../Scene/CorpsFace",   "../Scene/Chaise",       "../Scene/Cards/Card2",
    "../Scene/Cards/Card6", "../Scene/Cards/Card10", "../Scene/Cards/Card14"};
const std::vector<std::string> kDarkened{
    "../Scene/Table", "../Scene/MovingCard1", "../Scene/MovingCard2", "../Scene/MovingCard3",
    "../Sprite16",    "../Sprite17",          "../Sprite18",          "../Sprite19"};
// The hand's own sprites, Sprite0 to Sprite3, are left out, so the cards to choose from keep their
// colour.
const std::vector<std::string> kJokerDarkened{"../Scene", "../Sprite16", "../Sprite17",
                                              "../Sprite18", "../Sprite19"};

}  // namespace

// Each part with the kind the boosters take it as, so that a node of another kind refuses
// the table while it opens rather than on the booster's tap.
void Boosters::findParts() {
    std::vector<std::string> buttons{"Player1", "Player3"};
    std::vector<std::string> labels{"SelectLabel"};
    for (Booster b : kBoosters) {
        buttons.emplace_back(boosterName(b));
        labels.push_back(std::string(boosterName(b)) + "/Label");
    }
    std::vector<std::string> sprites{"Explosion"};
    std::vector<std::string> nodes{"Freeze/Jauge", "Freeze/Icone",  "Freeze/Snow",
                                   "Freeze/Snow2", "Freeze/Glace1", "Freeze/Glace2",
                                   "Freeze/Neige", "../TopMenu",    "../Scene"};
    // Two buttons belong to each hand card: "Card0" is the one shown during the Joker pick,
    // "../Sprite0/TouchButton" the one used for normal swaps.
    for (int k = 0; k < 4; ++k) {
        buttons.push_back("Card" + std::to_string(k));
        buttons.push_back(card(k) + "/TouchButton");
        sprites.push_back(card(k));
        nodes.push_back(card(k) + "/TouchButton/Select");
    }
    // The path is also the key for later lookups, so a path used with parts_ elsewhere in this
    // class has to be listed above, spelled the same way.
    for (const std::string& p : buttons) parts_.add<engine::Button>(*this, p);
    for (const std::string& p : labels) parts_.add<engine::Label>(*this, p);
    for (const std::string& p : sprites) parts_.add<engine::Sprite>(*this, p);
    for (const std::string& p : nodes) parts_.add(*this, p);
    for (const char* p : {"Freeze/GoFreeze1", "Freeze/GoFreeze2"})
        parts_.add<engine::Particles>(*this, p);
    for (const char* p : {"../Animations/BoosterSelect", "../Animations/JokerExplosion"})
        parts_.add<engine::AnimationPlayer>(*this, p);
    parts_.add<PopupSignal>(*this, "../PopupSignal");
}

void Boosters::ready() {
    table_ = &GameTable::of(*this);
    findParts();
    for (Booster b : kBoosters)
        parts_.as<engine::Button>(std::string(boosterName(b)))
            .pressed.connect(lifetime(), [this, b] { press(b); });
    for (int seat : {1, 3})
        parts_.as<engine::Button>("Player" + std::to_string(seat))
            .pressed.connect(lifetime(), [this, seat] { freeze(seat); });
    for (int k = 0; k < 4; ++k)
        parts_.as<engine::Button>("Card" + std::to_string(k))
            .pressed.connect(lifetime(), [this, k] { joker(k); });
    parts_.as<engine::AnimationPlayer>("../Animations/JokerExplosion")
        .finished.connect(lifetime(), [this](const std::string&) { jokerDone(); });
    showStocks();
}

int Boosters::stock(Booster b) const {
    return Progress(gameData(*this)).boosterStock(b);
}

// A use is paid for at once: leaving the table mid-animation keeps it spent.
void Boosters::spend(Booster b) {
    // No stock check is needed here: press opens a pick or uses the signal only with at least one
    // left, and picked_ lets a pick spend only once.
    Progress p(gameData(*this));
    p.takeBooster(b);
    p.save();
    showStocks();
}

void Boosters::showStocks() {
    for (Booster b : kBoosters)
        parts_.as<engine::Label>(std::string(boosterName(b)) + "/Label").text =
            std::to_string(stock(b));
}

PickMode Boosters::mode() const {
    // The two flags are not set together, because pressBooster opens a pick only when the mode is
    // None.
    return pressed ? PickMode::Freeze : pressed3 ? PickMode::Joker : PickMode::None;
}

void Boosters::press(Booster b) {
    // A choice has been made and its animation is still running; leaving the pick now would resume
    // the table too early.
    if (picked_) return;
    int left = stock(b);
    if (left > 0 && b != Booster::Signal)
        parts_.as<engine::Label>("SelectLabel").text =
            localText(*this, b == Booster::Freeze ? "BoosterSelect" : "BoosterSelect2");
    switch (pressBooster(b, mode(), left)) {
        case BoosterAction::Ignore:
            return;
        case BoosterAction::LeavePick:
            leavePick();
            return;
        case BoosterAction::EnterFreezePick:
            enterFreezePick();
            return;
        case BoosterAction::EnterJokerPick:
            enterJokerPick();
            return;
        case BoosterAction::UseSignal:
            useSignal();
            return;
    }
}

void Boosters::tint(const std::vector<std::string>& paths, const char* colour) {
    // Some variants lack the wandering cards; what is not on this table is left alone.
    for (const std::string& p : paths)
        if (engine::Node* n = find(p)) n->modulate = engine::Color::fromHex(colour);
}

// Opens or closes a pick's display. `freeze` tells which buttons are meant, the two opponents or
// the four cards; the top menu and the pause follow `shown` in both cases.
void Boosters::showPick(bool freeze, bool shown) {
    parts_["SelectLabel"].setVisible(shown);
    if (freeze)
        for (const char* p : {"Player1", "Player3"}) parts_[p].setVisible(shown);
    else
        for (int k = 0; k < 4; ++k) parts_["Card" + std::to_string(k)].setVisible(shown);
    parts_["../TopMenu"].setVisible(!shown);
    if (shown)
        parts_.as<engine::AnimationPlayer>("../Animations/BoosterSelect").play("BoosterSelect");
    tree()->paused = shown;
}

void Boosters::enterFreezePick() {
    pressed = true;
    tint(kBlackened, black);
    tint(kDarkened, dark);
    showPick(true, true);
}

void Boosters::enterJokerPick() {
    pressed3 = true;
    tint(kJokerDarkened, dark);
    showPick(false, true);
}

void Boosters::leavePick() {
    if (pressed) {
        tint(kBlackened, normal);
        tint(kDarkened, normal);
    } else {
        tint(kJokerDarkened, normal);
    }
    // Has to come before the flags are cleared: `pressed` still tells which pick's buttons to
    // hide.
    showPick(pressed, false);
    pressed = pressed3 = false;
    picked_ = false;
}

// Keeps a second freeze from starting during the first. picked_ cannot do that, since leavePick
// clears it before the 15 seconds begin.
void Boosters::greyFreeze(bool grey) {
    for (const char* p : {"Freeze/Jauge", "Freeze/Label", "Freeze/Icone"})
        parts_[p].modulate = engine::Color::fromHex(grey ? kGrey : normal);
    parts_.as<engine::Button>("Freeze").disabled = grey;
}

std::vector<std::string> Boosters::figureParts(int seat) const {
    std::string side = seat == 1 ? "Gauche" : "Droite";
    // None of these paths is in a pick's tint lists, so a Joker pick opened and left during a
    // freeze does not wipe the frozen colour.
    return {"../" + figureNodeName(table_->pair(), seat), "../Scene/Corps" + side,
            "../Scene/Bras" + side};
}

// The freeze runs on this node's own one-shot timers, which run on while a popup pauses
// the table: the 15 s are the player's whatever they open meanwhile.
engine::Task Boosters::freeze(int seat) {
    // Counts only during a Freeze pick and only for the first opponent chosen.
    if (!pressed || picked_) co_return;
    picked_ = true;
    playerSelected = seat;
    audio(*this).play("Vent");
    greyFreeze(true);
    spend(Booster::Freeze);
    auto& emitter =
        parts_.as<engine::Particles>(seat == 1 ? "Freeze/GoFreeze1" : "Freeze/GoFreeze2");
    emitter.emitting = true;
    // The tree is still paused by the pick, and only leavePick below resumes it, so a wait that
    // stopped with the pause would never end. The two waits make 0.9 seconds, and the thaw comes
    // 15 seconds after that.
    co_await engine::wait(*this, 0.3, engine::DuringPause::RunsOn);
    emitter.emitting = false;
    co_await engine::wait(*this, 0.6, engine::DuringPause::RunsOn);
    leavePick();
    frost(seat);
    co_await engine::wait(*this, kFreezeSeconds, engine::DuringPause::RunsOn);
    thaw(seat);
}

void Boosters::frost(int seat) {
    GameTable& t = *table_;
    auto& neige = parts_["Freeze/Neige"];
    // Set afresh from the profile each time: the pile is one node for both seats, and a freeze of
    // seat 3 leaves it mirrored.
    neige.position = t.profile().SnowPosition;
    neige.scale = t.profile().SnowScale;
    neige.rotation = t.profile().SnowRotation;
    if (seat == 1) {
        parts_["Freeze/Glace1"].position.x = -808;
        parts_["Freeze/Glace2"].position.x = -856;
        t.freeze(1);
        parts_["Freeze/Snow"].show();
    } else {
        t.freeze(3);
        parts_["Freeze/Snow2"].show();
        parts_["Freeze/Glace1"].position.x = 70;
        parts_["Freeze/Glace2"].position.x = 75;
        // Starts from the left pile's values just set above, so they have to be in place first.
        SnowPile p = mirroredSnow({neige.position, neige.rotation}, parts_["Freeze"].position.x);
        neige.position = p.position;
        neige.rotation = p.rotation;
    }
    tint(figureParts(seat), frozen);
    for (const char* p : {"Freeze/Glace1", "Freeze/Glace2", "Freeze/Neige"}) parts_[p].show();
}

// The thawed seat joins in at once: the round timer stops where it stands and a new
// computer pass takes over from any that was waiting; it restarts the timer when done.
void Boosters::thaw(int seat) {
    GameTable& t = *table_;
    t.thaw(seat == 1 ? 1 : 3);
    tint(figureParts(seat), normal);
    // Hides the pieces of both sides, whichever seat was frozen, so the next freeze starts with
    // none showing.
    for (const char* p :
         {"Freeze/Snow", "Freeze/Snow2", "Freeze/Glace1", "Freeze/Glace2", "Freeze/Neige"})
        parts_[p].hide();
    greyFreeze(false);
    const TableNodes& n = t.nodes();
    n.chrono->stop();
    n.timerAnimation->stop(false);
    t.DisplayCards(16);
    t.requestPass();
}

void Boosters::useSignal() {
    spend(Booster::Signal);
    // No pick flag is set, so mode() stays None and leavePick has no part in ending this pause.
    tree()->paused = true;
    parts_.as<PopupSignal>("../PopupSignal").pop();
}

void Boosters::dimSignal() {
    auto& s = parts_.as<engine::Button>("Signal");
    s.disabled = true;
    s.modulate = engine::Color::fromHex(kGrey);
}

void Boosters::joker(int k) {
    if (!pressed3 || picked_) return;
    picked_ = true;
    cardSelected = k;
    auto& explosion = parts_.as<engine::Sprite>("Explosion");
    explosion.position = jokerExplosionAt(k);
    audio(*this).play("Booster");
    auto& player = parts_.as<engine::AnimationPlayer>("../Animations/JokerExplosion");
    engine::Animation& a = player.animation("JokerExplosion");
    // The animation is rebuilt for each use, since one of its tracks points at the chosen card;
    // tracks from an earlier joker would otherwise play along.
    a.clearTracks();
    int frames =
        a.addTrack("/root/SceneRoot/Boosters/Explosion", "frame", engine::UpdateMode::Discrete);
    // Nine frames, 0 to 8, one every 0.1 seconds. The last starts at 0.8, and the length of 0.9
    // set below gives it its full time.
    for (int i = 0; i <= 8; ++i)
        a.tracks[frames].insertKey(i / 10.0, engine::Value(static_cast<double>(i)));
    int flip = a.addTrack("/root/SceneRoot/Sprite" + std::to_string(k), "frame",
                          engine::UpdateMode::Discrete);
    // The card keeps its present frame until 0.4 seconds, then turns into the joker while the
    // explosion still covers it.
    a.tracks[flip].insertKey(
        0, engine::Value(static_cast<double>(parts_.as<engine::Sprite>(card(k)).frame())));
    a.tracks[flip].insertKey(0.4, engine::Value(static_cast<double>(kJokerFrame)));
    a.length = 0.9;
    spend(Booster::Joker);
    explosion.show();
    player.play("JokerExplosion");
}

// Runs when the animation ends and finishes what joker began: only now does the deck itself
// change, at the place kept in cardSelected.
void Boosters::jokerDone() {
    auto& player = parts_.as<engine::AnimationPlayer>("../Animations/JokerExplosion");
    engine::Animation& a = player.animation("JokerExplosion");
    // Track 1 is the card's flip, as joker adds it after the explosion's track.
    if (a.tracks.size() > 1) a.removeTrack(1);
    parts_["Explosion"].hide();
    leavePick();
    int k = cardSelected;
    // Hand places 0 to 3 are also the deck's indexes. The sprite needs no redraw, since the
    // animation has already left it on the joker frame.
    table_->deck().cartes()[static_cast<std::size_t>(k)] = std::string(kJoker);
    auto& marker = parts_[card(k) + "/TouchButton/Select"];
    // The card may have been tapped before the pick. Without this, a tap on another place would
    // complete the swap and move the joker out of the hand.
    if (marker.visible()) {
        table_->cancelSelection();
        marker.hide();
    }
    // With its button off, the joker can no longer be tapped for a swap.
    parts_.as<engine::Button>(card(k) + "/TouchButton").disabled = true;
}

}  // namespace zibs
