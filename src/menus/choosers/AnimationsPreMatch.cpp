/*
 * Builds and loops the scale pulse of one map tile. MoveLevelNow rewrites the animation and starts
 * it, and the finished handler starts it again until a call with shown false stops the player.
 */
#include "menus/choosers/AnimationsPreMatch.h"

namespace zibs {

void AnimationsPreMatch::ready() {
    AnimationPlayer::ready();
    finished.connect(
        lifetime(), [this](const std::string& name) { _on_MoveLevelNow_animation_finished(name); });
}

void AnimationsPreMatch::MoveLevelNow(int levelMax, bool shown) {
    if (!shown) {
        if (isPlaying()) stop();
        return;
    }
    engine::Animation& a = animation("MoveLevelNow");
    // The old tracks may point at another tile, which would go on pulsing beside the new one.
    a.clearTracks();
    a.length = 0.8;
    // A levelMax of 23 pulses Control3, since tiles are numbered within their page.
    std::string tile = "AventureScreen/Control" + std::to_string(levelMax % 10);
    int caseTrack = a.addTrack(tile + "/Case", "scale", engine::UpdateMode::Continuous);
    a.tracks[caseTrack].insertKey(0, engine::Vec2{0.3, 0.3});
    a.tracks[caseTrack].insertKey(0.4, engine::Vec2{0.32, 0.32});
    a.tracks[caseTrack].insertKey(0.8, engine::Vec2{0.3, 0.3});
    int figure = a.addTrack(tile + "/Persos", "scale", engine::UpdateMode::Continuous);
    a.tracks[figure].insertKey(0, engine::Vec2{0.38, 0.38});
    a.tracks[figure].insertKey(0.4, engine::Vec2{0.4, 0.401});
    a.tracks[figure].insertKey(0.8, engine::Vec2{0.38, 0.38});
    play("MoveLevelNow");
}

void AnimationsPreMatch::_on_MoveLevelNow_animation_finished(const std::string& name) {
    if (name == "MoveLevelNow") play(name);
}

}  // namespace zibs
