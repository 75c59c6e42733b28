/*
 * Turns the booster wheel and stores what it wins. The animation players set the order: RoueBefore
 * repeats until a tap calls spin, the end of RoueStart calls prize, the end of RoueFin calls
 * pulsePrize, and Fin then repeats. spin, prize and pulsePrize each have the tracks of the
 * animation they start rebuilt just before playing it. goRoue blocks further spins once set and
 * nothing here clears it; degreTotal carries the final angle from buildSpin to prize, and Lot
 * carries the result on to the closing animations.
 */
#include "menus/wheel/Roue.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "menus/wheel/WheelRules.h"
#include "services/Audio.h"
#include "services/GameDataManager.h"
#include "services/SaveKeys.h"
#include "services/Services.h"

namespace zibs {

namespace {

// Each name serves both in node paths and in the save, where Freeze is stored under FreezeNumber.
// Changing one here means changing the scene and losing touch with stocks already saved.
constexpr const char* kBoosters[3] = {"Freeze", "Signal", "Joker"};

std::string stockKey(const std::string& booster) {
    return booster + "Number";
}

}  // namespace

void Roue::findParts() {
    for (const char* p :
         {"Header/HeaderLabel", "Retour/Label", "Roue", "Roue/Roue", "RoueButton", "Retour",
          "Boosters/Freeze", "Boosters/Signal", "Boosters/Joker", "Boosters/Nothing",
          "PartieDroite", "BoosterLabel", "Animations/RoueBefore", "Animations/RoueStart",
          "Animations/RoueFin", "Animations/Fin"})
        parts_.add(*this, p);
    // The stocks are written when the wheel turns, long after the screen opened.
    for (const char* b : kBoosters)
        parts_.add<engine::Label>(*this, std::string("PartieDroite/") + b + "/Label");
}

void Roue::ready() {
    findParts();
    parts_.as<engine::Label>("Header/HeaderLabel").text = localText(*this, "RoueHeader");
    parts_.as<engine::Label>("Retour/Label").text = localText(*this, "PopupMenuBouton6");
    parts_.as<engine::Button>("RoueButton").pressed.connect(lifetime(), [this] { spin(); });
    parts_.as<engine::Button>("Retour").up.connect(lifetime(), [this] { back(); });
    auto& before = parts_.as<engine::AnimationPlayer>("Animations/RoueBefore");
    before.finished.connect(lifetime(), [this, &before](const std::string& a) {
        // Without this test an end that arrives after the tap could set the idle turn going again
        // beside the spin.
        if (!goRoue) before.play(a);
    });
    parts_.as<engine::AnimationPlayer>("Animations/RoueStart")
        .finished.connect(lifetime(), [this](const std::string&) { prize(); });
    parts_.as<engine::AnimationPlayer>("Animations/RoueFin")
        .finished.connect(lifetime(), [this](const std::string&) { pulsePrize(); });
    auto& fin = parts_.as<engine::AnimationPlayer>("Animations/Fin");
    fin.finished.connect(lifetime(), [&fin](const std::string& a) { fin.play(a); });
    idleSpin();
    // There is no way back by this button until pulsePrize shows it, after the result has been
    // played.
    parts_["Retour"].hide();
}

// A turn a second from a drawn angle, beside the idle animation's own tracks.
void Roue::idleSpin() {
    auto& before = parts_.as<engine::AnimationPlayer>("Animations/RoueBefore");
    engine::Animation& a = before.animation("RoueBefore");
    a.length = 1;
    double from = tree()->random().whole(0, 360);
    auto& t = a.tracks[static_cast<std::size_t>(a.addTrack("../Roue/Roue", "rotation"))];
    // The last key lies one full turn after the first, so the repeat shows no jump: from 90 the
    // keys are 90, 270 and 450, and 450 looks the same as 90.
    t.insertKey(0, from);
    t.insertKey(0.5, from + 180);
    t.insertKey(1, from + 360);
    before.play("RoueBefore");
}

int Roue::stock(const std::string& booster) const {
    return gameData(*this).whole(stockKey(booster));
}

void Roue::showStocks() {
    for (const char* b : kBoosters)
        parts_.as<engine::Label>(std::string("PartieDroite/") + b + "/Label").text =
            std::to_string(stock(b));
}

void Roue::spin() {
    if (goRoue) return;
    // Written before the prize is added, so the panel comes in with the old counts and the track
    // made by buildFin raises the right one.
    showStocks();
    parts_.as<engine::Button>("RoueButton").disabled = true;
    goRoue = true;
    // The idle turn stops where it stands: two animations must not turn the wheel at once.
    parts_.as<engine::AnimationPlayer>("Animations/RoueBefore").stop(false);
    GameDataManager& g = gameData(*this);
    long long now = tree()->unixTime();
    // Once today's free spin is on record, this turn is booked as the extra one.
    bool extra = spinKeyFor(g.time(keys::RoueTime), now) == SpinKey::ExtraRoueTime;
    g.data[std::string(extra ? keys::ExtraRoueTime : keys::RoueTime)] = now;
    // Saved before the wheel moves, so leaving in the middle of a turn still uses up the spin.
    g.saveData();
    buildSpin();
    parts_.as<engine::AnimationPlayer>("Animations/RoueStart").play("RoueStart");
}

void Roue::buildSpin() {
    engine::Animation& a =
        parts_.as<engine::AnimationPlayer>("Animations/RoueStart").animation("RoueStart");
    // The keys depend on the wheel's present scale and angle, so those of an earlier build are
    // dropped.
    a.clearTracks();
    engine::Node& wheel = parts_["Roue"];
    auto& grow = a.tracks[static_cast<std::size_t>(a.addTrack("../Roue", "scale"))];
    // Both keys go in before the next addTrack, since a growing track list could leave this
    // reference dangling. buildFin keeps to the same order.
    grow.insertKey(0, wheel.scale);
    grow.insertKey(1, engine::Vec2{1, 1});
    auto& turn = a.tracks[static_cast<std::size_t>(a.addTrack("../Roue/Roue", "rotation"))];
    int T = tree()->random().whole(65, 70);
    std::vector<double> angles = spinAngles(parts_["Roue/Roue"].rotation, T);
    // One key every 0.1 seconds: 66 angles put the last key at 6.5, which is also the length set
    // below.
    for (std::size_t i = 0; i < angles.size(); ++i)
        turn.insertKey(0.1 * static_cast<double>(i), angles[i]);
    a.length = 0.1 * static_cast<double>(angles.size() - 1);
    // The last key is where the wheel will stop. prize works from this value and not from the
    // node's rotation.
    degreTotal = angles.back();
}

void Roue::prize() {
    // Drops the full turns and the fraction: 765.8 becomes 45, which prizeAt places in its second
    // sector.
    degreTotal = stopAngle(degreTotal);
    Lot = prizeAt(static_cast<int>(degreTotal));
    if (Lot != "Nothing") {
        GameDataManager& g = gameData(*this);
        g.data[stockKey(Lot)] = stock(Lot) + 1;
        // Stored before the closing animation is built, and buildFin relies on that order when it
        // takes one off the stock to get the old count.
        g.saveData();
    }
    buildFin();
    parts_.as<engine::AnimationPlayer>("Animations/RoueFin").play("RoueFin");
}

void Roue::buildFin() {
    // The animation's first track is kept. Those after it are removed from the end and built anew
    // for this result.
    engine::Animation& a =
        parts_.as<engine::AnimationPlayer>("Animations/RoueFin").animation("RoueFin");
    while (a.tracks.size() > 1) a.removeTrack(static_cast<int>(a.tracks.size()) - 1);
    const auto track = [&a](const std::string& path, const char* prop,
                            engine::UpdateMode m) -> auto& {
        return a.tracks[static_cast<std::size_t>(a.addTrack(path, prop, m))];
    };
    // From 0.5 to 0.8 the icon of the result moves 500 to the right while the panel slides in from
    // 500 to 0.
    engine::Vec2 p = parts_["Boosters/" + Lot].position;
    auto& icon = track("../Boosters/" + Lot, "position", engine::UpdateMode::Continuous);
    icon.insertKey(0.5, p);
    icon.insertKey(0.8, p + engine::Vec2{500, 0});
    auto& right = track("../PartieDroite", "position", engine::UpdateMode::Continuous);
    right.insertKey(0.5, engine::Vec2{500, 0});
    right.insertKey(0.8, engine::Vec2{0, 0});
    // The latest keys stand at 1.3, so a shorter animation would end before the new count appears.
    a.length = std::max(a.length, 1.3);
    if (Lot == "Nothing") {
        audio(*this).play("Loose");
        return;
    }
    audio(*this).play("Win");
    // The stock already includes the prize: with 3 stored, the label reads 2 at 1.0 and changes to
    // 3 at 1.3.
    int had = stock(Lot) - 1;
    auto& count = track("../PartieDroite/" + Lot + "/Label", "text", engine::UpdateMode::Discrete);
    count.insertKey(1.0, std::to_string(had));
    count.insertKey(1.3, std::to_string(had + 1));
    auto& label = track("../BoosterLabel", "visible", engine::UpdateMode::Discrete);
    label.insertKey(0.8, true);
    label.insertKey(1.3, false);
}

void Roue::pulsePrize() {
    parts_["Retour"].show();
    auto& fin = parts_.as<engine::AnimationPlayer>("Animations/Fin");
    engine::Animation& a = fin.animation("Fin");
    a.clearTracks();
    a.length = 1;
    engine::Vec2 s = parts_["Boosters/" + Lot].scale;
    auto& t = a.tracks[static_cast<std::size_t>(a.addTrack("../Boosters/" + Lot, "scale"))];
    // The icon gets slightly narrower and taller halfway and returns to its first scale, so the
    // repeat has no visible seam.
    t.insertKey(0, s);
    t.insertKey(0.5, s + engine::Vec2{-0.01, 0.01});
    t.insertKey(1, s);
    fin.play("Fin");
}

void Roue::back() {
    hide();
    // The boosters popup is shown only if the screen has one. The tree's pause is left as it is.
    if (engine::Node* popup = find("/root/SceneRoot/PopupBoosters")) popup->show();
}

}  // namespace zibs
