/*
 * Both players start "SlowMove" on ready and repeat it by playing it again from the finished
 * signal.
 */
#include "menus/mainmenu/MovingButton.h"

#include "engine/Require.h"

namespace zibs {

void MovingButton::ready() {
    finished.connect(lifetime(), [this](const std::string& name) { play(name); });
    play("SlowMove");
}

bool MovingButton2::setProperty(std::string_view n, const engine::Value& v) {
    if (n != "loop") return AnimationPlayer::setProperty(n, v);
    loop = engine::asBool(v);
    return true;
}

void MovingButton2::ready() {
    const engine::Node& button = engine::require<engine::Node>(*this, kChallengeButton);
    engine::Vec2 at = button.position;
    engine::Animation& slow = animation("SlowMove");
    engine::Track& track =
        slow.tracks[static_cast<std::size_t>(slow.addTrack(kChallengeButton, "position"))];
    // A button at y 100 goes to 97 halfway and back to 100; equal first and last keys let repeats
    // join without a jump.
    track.insertKey(0, at);
    track.insertKey(0.5, engine::Vec2{at.x, at.y - 3});
    track.insertKey(1, at);
    // Read only here, so loop must be set before ready().
    if (loop)
        finished.connect(lifetime(), [this](const std::string& name) {
            if (name == "SlowMove") play(name);
        });
    play("SlowMove");
}

}  // namespace zibs
